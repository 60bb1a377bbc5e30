#include "views/KeepInView.h"

#include <algorithm>

#include "platform/CheckedInt.h"
#include "platform/ScrollBar.h"

namespace tessarine {

void KeepInView(ScrollBar& Bar, int Line, int VisibleLines) {
    const int visible = std::max(VisibleLines, 1);
    const int first = Bar.Value();
    if (Line < first) {
        Bar.Value(ToInt16(Line, "scroll position"));
    } else if (Line >= first + visible) {
        Bar.Value(ToInt16(Line - visible + 1, "scroll position"));
    }
}

}  // namespace tessarine
