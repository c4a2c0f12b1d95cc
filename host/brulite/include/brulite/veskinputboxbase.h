#pragma once

#include <QMap>
#include <QStringList>

#include <functional>

class IFileDialogHostEx;
class IPluginExControlBase;
class QPalette;
class QWidget;

// The keys that describe a dialog, or those that hold its results.
using DialogParams = QMap<QString, QString>;

// Lets the host put a widget of its own into a dialog that offers a place for one.
using DialogCustomizer =
    std::function<void(QWidget *, QWidget *&, IPluginExControlBase *&, bool &)>;

// A file dialog as the host drives it. A plug-in hands one out, and the host deletes it.
class VeskInputBoxBase
{
public:
    using Callback = std::function<void()>;

    virtual ~VeskInputBoxBase() = default;

    virtual void setFirstCallback(Callback callback) = 0;
    virtual void setSecondCallback(Callback callback) = 0;

    // The host keeps all four objects, which must outlive every showModal.
    virtual void init(IFileDialogHostEx *host, IPluginExControlBase *control,
                      DialogParams *inParams, DialogParams *outParams, bool reserved) = 0;

    virtual void setThemePalette(const QPalette &palette) = 0;
    virtual void setFirstFlag(bool flag) = 0;
    virtual void setSecondFlag(bool flag) = 0;

    // Runs an open dialog, or a save dialog when isOpen is 0, and returns the chosen paths.
    virtual QStringList showModal(QWidget *parent, int isOpen, DialogCustomizer callback) = 0;

    virtual DialogParams *inputParams() = 0;
    virtual DialogParams *outputParams() = 0;
    virtual QString outputValue(const QString &key) = 0;
};
