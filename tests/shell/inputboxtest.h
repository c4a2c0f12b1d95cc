#pragma once

#include "support/testing.h"

#include "shell/veskexinputbox.h"

#include <brulite/ifiledialoghostex.h>

// An input box with its two maps and a host that notes what it is told.
class InputBoxTest : public testing::Test, private IFileDialogHostEx
{
protected:
    InputBoxTest() { box.init(this, nullptr, &input, &output, false); }

    DialogParams input;
    DialogParams output;
    SecurityValues handedOver;
    VeskExInputBox box;

private:
    void requestEncryption(int *) override {}
    bool queryGroupSecurity(quint64, SecurityValues *) override { return false; }
    void setSecurityTeamValues(const SecurityValues &values) override { handedOver = values; }
};
