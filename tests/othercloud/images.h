#pragma once

#include "support/testing.h"

#include <vyn/dirs.h>

#include <QResource>

// A fixture for the browser's widgets: registers their images, as the input box does.
class WithBrowserImages : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QResource::registerResource(vyn::dirs::frameworks() + "/mui/default/vliteui.rcc");
    }
};
