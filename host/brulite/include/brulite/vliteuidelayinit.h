#pragma once

#include <QVariant>

// A widget that builds its contents when it is first made visible. Its property "_initializing_"
// is true meanwhile.
template <typename Widget>
class VLiteUiDelayInit : public Widget
{
public:
    using Widget::Widget;

    void setVisible(bool visible) override
    {
        if (visible)
            ensureUi();
        Widget::setVisible(visible);
    }

protected:
    virtual void initUi() = 0;

    void ensureUi()
    {
        if (m_built)
            return;
        m_built = true;
        this->setProperty("_initializing_", true);
        initUi();
        this->setProperty("_initializing_", false);
    }

private:
    bool m_built = false;
};
