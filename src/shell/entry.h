#pragma once

#include <brulite/veskinputboxbase.h>

// The module's only export. The caller owns the input box.
extern "C" Q_DECL_EXPORT VeskInputBoxBase *CreateEskInputBoxProxy();
