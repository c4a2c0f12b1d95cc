/*
 * Collects the module's run information first, then makes the input box.
 */
#include "entry.h"

#include "common/module.h"
#include "veskexinputbox.h"

#include <brulite/vpluginmanager.h>

VeskInputBoxBase *CreateEskInputBoxProxy()
{
    VPluginInfoCollector::collectRunInfoByModuleName(ModuleName);
    return new VeskExInputBox;
}
