#pragma once

#include <string>
#include <vector>

#include "fw/data/data_link.h"

namespace grid {

class TCustomDBGridEh;

// The data-bound grid's link to its data source. It maps the grid's columns to the data set's
// fields and passes the record source's notices on to the grid.
class TGridDataLinkEh : public fw::TDataLink {
public:
    explicit TGridDataLinkEh(TCustomDBGridEh* grid) : grid_(grid) {}
    ~TGridDataLinkEh() override;
    TCustomDBGridEh* Grid() const { return grid_; }

    // Column i's field: its index in the data set's field list, or -1 for none.
    int FieldMapSize() const { return mapSize_; }
    int FieldIndex(int column) const;
    fw::TField* Fields(int column) const;
    // Adds the field of that name; a sparse map takes a missing name as -1, otherwise the
    // record source's error for an unknown field is raised.
    void AddMapping(const std::string& fieldName);
    void AddFieldIndex(int index);
    void ClearMapping();
    int FieldMapCapacity() const { return int(fieldMap_.size()); }
    bool SparseMap() const { return sparse_; }
    void SetSparseMap(bool on) { sparse_ = on; }
    // The editor changed the current cell.
    bool Modified() const { return modified_; }
    void SetModified(bool on) { modified_ = on; }
    bool InUpdateData() const { return inUpdateData_; }
    // Forgets the grid (it is going away).
    void Detach() { grid_ = nullptr; }

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled(int distance) override;
    void RecordChanged(fw::TField* field) override;
    void LayoutChanged() override;
    void EditingChanged() override;
    void UpdateData() override;
    void FocusControl(fw::TField* field) override;
    void DisabledStateChanged(bool disabled) override;

private:
    TCustomDBGridEh* grid_;
    std::vector<int> fieldMap_;
    int mapSize_ = 0;
    bool sparse_ = false;
    bool modified_ = false;
    bool inUpdateData_ = false;
};

}  // namespace grid
