/*
 * Keeps one clipboard in the run state: an open flag with its opener, the owner set by
 * EmptyClipboard, stored bytes per format, and the names of registered formats. Writes need the
 * clipboard open; reads do not. CF_TEXT and CF_UNICODETEXT act as one format stored under
 * CF_UNICODETEXT. When a backend is set, text also goes out through setText and is read back only
 * through getText.
 */
#include "plat/services/clipboard.h"

#include <map>

#include "base/letter_case.h"
#include "plat/state/run_state.h"

namespace plat {

namespace {

constexpr UINT kFirstRegistered = 0xC000;
// With ids starting at 0xC000, at most 0x3FFF names give ids up to 0xFFFE.
constexpr std::size_t kMaxRegistered = 0x3FFF;  // ids stay below 0x10000
constexpr std::size_t kMaxNameBytes = 255;

struct Clipboard {
    bool open = false;
    HWND opener, owner;
    std::map<UINT, std::vector<std::uint8_t>> formats;
    std::vector<std::string> registered;  // id = kFirstRegistered + index
    ClipboardBackend backend;
};

Clipboard& Board() { return RunPart<Clipboard>(); }

bool IsText(UINT f) { return f == CF_TEXT || f == CF_UNICODETEXT; }

}  // namespace

BOOL OpenClipboard(HWND owner)
{
    Clipboard& c = Board();
    // Only one open at a time; a second open fails until CloseClipboard.
    if (c.open) return FALSE;
    c.open = true;
    c.opener = owner;
    return TRUE;
}

BOOL CloseClipboard()
{
    Clipboard& c = Board();
    if (!c.open) return FALSE;
    c.open = false;
    c.opener = {};
    return TRUE;
}

BOOL EmptyClipboard()
{
    Clipboard& c = Board();
    if (!c.open) return FALSE;
    c.formats.clear();
    // The window that opened the clipboard becomes its owner, and the backend's text is cleared as
    // well.
    c.owner = c.opener;
    if (c.backend.setText) c.backend.setText(std::string());
    return TRUE;
}

HWND GetClipboardOwner() { return Board().owner; }

UINT RegisterClipboardFormat(std::string_view name)
{
    Clipboard& c = Board();
    if (name.empty() || name.size() > kMaxNameBytes) return 0;
    // Names match regardless of letter case, so registering a name again in another case returns
    // the first id, such as 0xC000.
    for (std::size_t i = 0; i < c.registered.size(); ++i)
        if (base::equalsIgnoreCase(c.registered[i], name)) return kFirstRegistered + UINT(i);
    if (c.registered.size() >= kMaxRegistered) return 0;
    c.registered.emplace_back(name);
    return kFirstRegistered + UINT(c.registered.size() - 1);
}

std::string GetClipboardFormatName(UINT format)
{
    const Clipboard& c = Board();
    // Ids below 0xC000, and registered ids not yet handed out, give an empty name.
    if (format < kFirstRegistered || format - kFirstRegistered >= c.registered.size()) return {};
    return c.registered[format - kFirstRegistered];
}

BOOL SetClipboardData(UINT format, std::vector<std::uint8_t> bytes)
{
    Clipboard& c = Board();
    if (!c.open || format == 0) return FALSE;
    // A registered-range id is accepted only once RegisterClipboardFormat has returned it.
    if (format >= kFirstRegistered && GetClipboardFormatName(format).empty()) return FALSE;
    if (IsText(format)) {
        format = CF_UNICODETEXT;
        // The bytes are passed on unchanged as text, so text formats carry UTF-8, as
        // SetClipboardText supplies.
        if (c.backend.setText) c.backend.setText(std::string(bytes.begin(), bytes.end()));
    }
    c.formats[format] = std::move(bytes);
    return TRUE;
}

std::optional<std::vector<std::uint8_t>> GetClipboardData(UINT format)
{
    Clipboard& c = Board();
    if (IsText(format)) {
        // A backend getter takes over text reads entirely; the locally stored copy is not
        // consulted.
        if (c.backend.getText) {
            std::optional<std::string> t = c.backend.getText();
            if (!t) return std::nullopt;
            return std::vector<std::uint8_t>(t->begin(), t->end());
        }
        format = CF_UNICODETEXT;
    }
    auto it = c.formats.find(format);
    if (it == c.formats.end()) return std::nullopt;
    return it->second;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    Clipboard& c = Board();
    if (IsText(format) && c.backend.getText) return c.backend.getText().has_value();
    return c.formats.count(IsText(format) ? CF_UNICODETEXT : format) ? TRUE : FALSE;
}

int CountClipboardFormats()
{
    const Clipboard& c = Board();
    // Stored text plus one registered format gives 3.
    int n = int(c.formats.size());
    // Text counts as its two forms.
    if (c.formats.count(CF_UNICODETEXT)) ++n;
    return n;
}

BOOL SetClipboardText(std::string utf8)
{
    return SetClipboardData(CF_UNICODETEXT, std::vector<std::uint8_t>(utf8.begin(), utf8.end()));
}

std::optional<std::string> GetClipboardText()
{
    std::optional<std::vector<std::uint8_t>> bytes = GetClipboardData(CF_UNICODETEXT);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void SetClipboardBackend(ClipboardBackend backend) { Board().backend = std::move(backend); }

}  // namespace plat
