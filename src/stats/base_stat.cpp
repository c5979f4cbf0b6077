/*
 * Keeps a stat's dirty flag, which is set before the change event is raised.
 */
#include "stats/base_stat.h"

namespace quendrix::stats {

void BaseStat::SetIsDirty(bool isDirty) {
    _isDirty = isDirty;
    if (isDirty) {
        _changed.Raise();
    }
}

bool BaseStat::MarkChanged() {
    SetIsDirty(true);
    return true;
}

} // namespace quendrix::stats
