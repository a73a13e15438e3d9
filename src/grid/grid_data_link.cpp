/*
 * Keeps the grid data link's column-to-field map and forwards the data link's notices to the grid,
 * each only while a grid is attached. The map holds mapSize_ used entries in a vector that only
 * grows, and slots beyond them hold -1. Several notices reset modified_. UpdateData passes the
 * edit to the grid only when modified_ is set.
 */
#include "grid/grid_data_link.h"

#include "fw/data/data_set.h"
#include "grid/db_grid.h"

namespace grid {

TGridDataLinkEh::~TGridDataLinkEh() = default;

int TGridDataLinkEh::FieldIndex(int column) const
{
    return column >= 0 && column < mapSize_ ? fieldMap_[std::size_t(column)] : -1;
}

fw::TField* TGridDataLinkEh::Fields(int column) const
{
    const int index = FieldIndex(column);
    fw::TDataSet* dataSet = DataSet();
    // Returns null for an unmapped column, an inactive link, or an index the data set no longer
    // has.
    if (index < 0 || !Active() || !dataSet || index >= dataSet->FieldCount()) return nullptr;
    return dataSet->Fields(index);
}

void TGridDataLinkEh::AddFieldIndex(int index)
{
    // The map grows in steps: 8 entries, then doubling.
    if (mapSize_ >= int(fieldMap_.size())) fieldMap_.resize(fieldMap_.empty() ? 8 : fieldMap_.size() * 2, -1);
    fieldMap_[std::size_t(mapSize_++)] = index;
}

void TGridDataLinkEh::AddMapping(const std::string& fieldName)
{
    int index = -1;
    if (fw::TDataSet* dataSet = DataSet(); dataSet && Active()) {
        // When there is no active data set the column still gets a -1 entry, so map positions stay
        // aligned with columns.
        if (fw::TField* field = sparse_ ? dataSet->FindField(fieldName) : dataSet->FieldByName(fieldName))
            index = field->Index();
    }
    AddFieldIndex(index);
}

void TGridDataLinkEh::ClearMapping()
{
    mapSize_ = 0;
    // The capacity is kept; only the entries are reset.
    std::fill(fieldMap_.begin(), fieldMap_.end(), -1);
}

void TGridDataLinkEh::ActiveChanged()
{
    if (grid_) grid_->LinkActive(Active());
    modified_ = false;
}

void TGridDataLinkEh::DataSetChanged()
{
    if (grid_) grid_->DataChanged();
    modified_ = false;
}

void TGridDataLinkEh::DataSetScrolled(int distance)
{
    if (grid_) grid_->Scroll(distance);
}

void TGridDataLinkEh::RecordChanged(fw::TField* field)
{
    if (grid_) grid_->RecordChanged(field);
    modified_ = false;
}

void TGridDataLinkEh::LayoutChanged()
{
    if (grid_) grid_->LinkLayoutChanged();
}

void TGridDataLinkEh::EditingChanged()
{
    if (grid_) grid_->EditingChanged();
}

void TGridDataLinkEh::UpdateData()
{
    // InUpdateData reports true while the grid's UpdateData runs, and it is cleared on both the
    // normal and the throwing path. modified_ stays set after a throw.
    inUpdateData_ = true;
    try {
        if (modified_ && grid_) grid_->UpdateData();
    } catch (...) {
        inUpdateData_ = false;
        throw;
    }
    inUpdateData_ = false;
    modified_ = false;
}

void TGridDataLinkEh::FocusControl(fw::TField* field)
{
    if (grid_ && field) grid_->FocusField(field);
}

void TGridDataLinkEh::DisabledStateChanged(bool disabled)
{
    // Only re-enabling refreshes the columns; disabling does nothing.
    if (grid_ && !disabled) grid_->ColumnsRefresh();
}

}  // namespace grid
