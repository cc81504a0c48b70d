// A program that is measured in a process of its own, and talks in lines.
#pragma once

#include <QProcess>

namespace vanu::bench {

/// The shops keep serving while it is waited for. It is killed when this object goes.
class Child {
public:
    Child(const QString& program, const QStringList& arguments);
    ~Child();

    /// Throws when the program ends or stays silent.
    [[nodiscard]] QString nextLine();
    [[nodiscard]] QString ask(const QString& line);
    [[nodiscard]] double residentMegabytes() const;

private:
    QProcess m_process;
};

/// A program of the build folder with probe/probe.cpp loaded into it, once it has drawn a frame.
class ProbedWindow : public Child {
public:
    ProbedWindow(const QString& program, const QStringList& arguments);

    [[nodiscard]] double millisecondsToFirstFrame() const;
    [[nodiscard]] bool firstFrameShowed(const QString& text) const;
    [[nodiscard]] double repaintMilliseconds();
    /// Waits for the control to be there.
    void tap(const QString& name);

private:
    QString m_start;
    QString m_firstFrame;
};

struct BareWindow : ProbedWindow {
    BareWindow() : ProbedWindow("vanu-bare-window", {}) {}
};

} // namespace vanu::bench
