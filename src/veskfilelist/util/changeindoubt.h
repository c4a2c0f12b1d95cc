#pragma once

class QWidget;

namespace VeskFileListUtil {

// Tells the user once of a change whose answer has not come by its deadline, on the disk or in the
// cloud. It may still be made, so the words do not invite a second try; the list shows what was
// made once that is known.
void reportChangeInDoubt(QWidget *parent);

} // namespace VeskFileListUtil
