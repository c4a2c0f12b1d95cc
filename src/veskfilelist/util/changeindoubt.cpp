#include "changeindoubt.h"

#include "widgets/vesktoastmanager.h"

#include <QCoreApplication>

namespace VeskFileListUtil {

// A notice, not an error: nothing is known to have failed.
void reportChangeInDoubt(QWidget *parent)
{
    VeskToastManager::instance()->showToast(
        ToastNotice,
        QCoreApplication::translate("VeskFileListUtil",
                                    "No answer has come yet. The change may "
                                    "still be made, and the list will show it."),
        parent);
}

} // namespace VeskFileListUtil
