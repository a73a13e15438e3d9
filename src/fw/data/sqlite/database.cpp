#include "fw/data/sqlite/database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "base/error.h"
#include "base/format.h"
#include "base/letter_case.h"
#include "fw/data/sqlite/like_function.h"
#include "fw/data/sqlite/statement.h"
#include "fw/data/sqlite/table_image.h"

namespace fw::sqlite {
namespace {

// How long a statement waits on a lock held by another connection before it fails as busy.
constexpr int kBusyMilliseconds = 250;

[[noreturn]] void cannotOpen(const std::string& path, std::string_view reason) {
    throw base::Error(base::format("Cannot open database \"%s\". %s", path, reason));
}

std::string upperType(std::string_view type) { return base::toUpperAscii(type); }

}  // namespace

Database::Database(const std::string& path, bool readOnly) : path_(path) {
    struct stat info {};
    // The reason comes from errno, e.g. "No such file or directory" for a missing path.
    if (::stat(path.c_str(), &info) != 0) cannotOpen(path, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) cannotOpen(path, "It is not a file.");
    // The engine takes an empty file for a new database; for us it is not one.
    if (info.st_size == 0) cannotOpen(path, "The file is empty: it is not a database.");

    // Without SQLITE_OPEN_CREATE a missing file is never created. NOMUTEX means the connection
    // must be used from one thread at a time.
    const int rc = sqlite3_open_v2(path.c_str(), &db_, (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // On failure sqlite3_open_v2 may still return a handle, whose message is more specific
        // than the bare code. The handle must be closed either way.
        const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        cannotOpen(path, reason);
    }
    // Extended codes keep errors such as SQLITE_BUSY_RECOVERY apart from plain SQLITE_BUSY.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    try {
        // Reading the schema is what tells a database from any other file.
        {
            // Opening a file that is not a database succeeds; the error only appears on the first
            // read of the schema. Any base::Error raised here ends in cannotOpen.
            Statement check(db_, "SELECT count(*) FROM sqlite_master");
            check.step();
        }
        installLikeFunction(db_);
        // Damaged pages are caught when read rather than trusted.
        sqlite3_exec(db_, "PRAGMA cell_size_check = ON", nullptr, nullptr, nullptr);
    } catch (const base::Error& e) {
        // A constructor that throws never runs the destructor, so the handle is closed here or it
        // would leak.
        sqlite3_close(db_);
        db_ = nullptr;
        cannotOpen(path, e.message());
    }
}

// The kept images are released before the close. sqlite3_close_v2 leaves the connection open as a
// zombie until any statements still unfinalized are finished.
Database::~Database() {
    images_.clear();
    sqlite3_close_v2(db_);
}

// Table and column names match without regard to case. Only columns held in the image (shortIndex
// >= 0) are folded; rowid-alias and long columns are skipped.
void Database::foldForSearch(const std::string& table, const std::string& column) {
    for (const std::shared_ptr<TableImage>& image : images_) {
        if (!base::equalsIgnoreCase(image->table(), table)) continue;
        for (std::size_t c = 0; c < image->columns().size(); ++c)
            if (base::equalsIgnoreCase(image->columns()[c].name, column) && image->shortIndex(c) >= 0)
                image->folded(static_cast<std::size_t>(image->shortIndex(c)));
    }
}

// Also true when a read-write open could only get the file read-only.
bool Database::readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

// Images are dropped on failure too, because a script can change data before the statement that
// fails.
void Database::execute(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        forgetImages();
        throw base::Error(message);
    }
    forgetImages();
}

// The value changes when another connection commits to the file, but not for this connection's own
// writes. That is why execute drops images itself. A missing row gives 0.
std::uint64_t Database::dataVersion() {
    Statement version(db_, "PRAGMA data_version");
    return version.step() ? static_cast<std::uint64_t>(version.integer(0)) : 0;
}

std::optional<std::vector<ColumnInfo>> Database::tableColumns(const std::string& name) {
    Statement kind(db_, "SELECT type, sql FROM sqlite_master WHERE name = ?1 COLLATE NOCASE AND type = 'table'");
    kind.bind(1, name);
    if (!kind.step()) return std::nullopt;
    // The CREATE text is searched in any case, so "without rowid" also matches.
    if (base::toUpperAscii(kind.text(1)).find("WITHOUT ROWID") != std::string::npos) return std::nullopt;

    // Generated columns show in "SELECT *" but not in the plain column list: such tables are the engine's.
    Statement hidden(db_, "SELECT count(*) FROM pragma_table_xinfo(?1) WHERE hidden <> 0");
    hidden.bind(1, name);
    if (hidden.step() && hidden.integer(0) > 0) return std::nullopt;

    // The subquery counts the table's primary-key columns. rowidAlias is set only for a one-column
    // key declared exactly INTEGER: "id INTEGER PRIMARY KEY" gives true, while "id INT PRIMARY
    // KEY" or a two-column key gives false.
    Statement info(db_, "SELECT name, type, pk, (SELECT count(*) FROM pragma_table_info(?1) WHERE pk > 0) "
                        "FROM pragma_table_info(?1)");
    info.bind(1, name);
    std::vector<ColumnInfo> columns;
    while (info.step()) {
        std::string column(info.text(0));
        // A column that takes the rowid's name would hide it.
        const std::string upper = base::toUpperAscii(column);
        if (upper == "ROWID" || upper == "OID" || upper == "_ROWID_") return std::nullopt;
        columns.push_back(describeColumn(std::move(column), info.text(1)));
        columns.back().rowidAlias = info.integer(2) == 1 && info.integer(3) == 1 && upperType(info.text(1)) == "INTEGER";
    }
    if (columns.empty()) return std::nullopt;
    return columns;
}

// Gives "" when the table or column is not found or no collation is reported. Otherwise the name
// is uppercased, e.g. "nocase" becomes "NOCASE".
std::string Database::collationOf(const std::string& table, const std::string& column) {
    const char* collation = nullptr;
    if (sqlite3_table_column_metadata(db_, "main", table.c_str(), column.c_str(), nullptr, &collation, nullptr,
                                      nullptr, nullptr) != SQLITE_OK || !collation)
        return "";
    return base::toUpperAscii(collation);
}

// True when some non-partial index has this column first, ascending, with BINARY collation.
// Reading in that order can then follow the index instead of sorting.
bool Database::hasPlainIndexOn(const std::string& table, const std::string& column) {
    Statement index(db_,
                    "SELECT 1 FROM pragma_index_list(?1) AS l, pragma_index_xinfo(l.name) AS x "
                    "WHERE x.seqno = 0 AND x.name = ?2 COLLATE NOCASE AND x.coll = 'BINARY' "
                    "AND x.desc = 0 AND l.partial = 0");
    index.bind(1, table);
    index.bind(2, column);
    return index.step();
}

std::shared_ptr<TableImage> Database::image(const std::string& table, const std::vector<ColumnInfo>& columns,
                                            std::optional<std::size_t> orderColumn) {
    const std::uint64_t version = dataVersion();
    // Every image from an older data version is dropped before the lookup.
    std::erase_if(images_, [&](const std::shared_ptr<TableImage>& image) { return image->dataVersion() != version; });
    // A kept image is returned whatever `columns` and `orderColumn` are; only a new image uses
    // them.
    for (const auto& image : images_)
        if (base::equalsIgnoreCase(image->table(), table)) return image;
    // Without a usable index the image is read in rowid order instead. `orderColumn` must index
    // into `columns`.
    if (orderColumn && !hasPlainIndexOn(table, columns[*orderColumn].name)) orderColumn.reset();
    images_.push_back(std::make_shared<TableImage>(db_, table, columns, orderColumn, version));
    return images_.back();
}

}  // namespace fw::sqlite
