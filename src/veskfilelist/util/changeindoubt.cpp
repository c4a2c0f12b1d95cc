#include "changeindoubt.h"

#include "widgets/vesktoastmanager.h"

#include <QCoreApplication>

namespace VeskFileListUtil {

void reportChangeInDoubt(QWidget *parent)
{
    showErrorToast(QCoreApplication::translate("VeskFileListUtil",
                                               "No answer has come yet. The change may still be "
                                               "made, and the list will show it."),
                   parent);
}

} // namespace VeskFileListUtil
