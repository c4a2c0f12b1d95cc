#include <cloudservice/vlumoeventobject.h>

VLumoEventObject::VLumoEventObject(QObject *parent)
    : QObject(parent)
{}
