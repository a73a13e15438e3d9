#pragma once

#include "fw/controls/message.h"

namespace fw {
class TCustomMemo;
}

namespace paint {

class TsCommonData;

// What a skinned memo does with a message before the framework memo sees it: the skin
// commands (the section's colours taken on a refresh, the framework look back with a fresh
// window when the skin goes) and paints held back while the skin is changing. True when the
// message was handled here. The memo's border and scroll bars stay the window's own until an
// edit-window adapter takes the memo's window over.
bool HandleMemoSkinMessage(fw::TCustomMemo& memo, TsCommonData& data, fw::TMessage& message, bool anyManager,
                           bool holdPaints);

}  // namespace paint
