#pragma once

#include <QTemporaryDir>

#include <memory>

class VCoreApplication;

namespace test {

// Gives the process a home folder, trash, settings and host profile of its own, and then the
// application object. All of it is removed again at the end.
class Sandbox final
{
public:
    Sandbox(int &argc, char **argv);
    ~Sandbox();

private:
    QTemporaryDir m_root;
    std::unique_ptr<VCoreApplication> m_application;
};

} // namespace test
