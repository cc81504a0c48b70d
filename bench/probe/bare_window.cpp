// The floor under every figure about the screen: a window of 40 styled buttons and nothing else.

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.setStyleSheet("QWidget { background: #14161A }"
                         "QPushButton { background: #2A2E36; color: #F3F4F6; font-size: 16px;"
                         "              border-radius: 12px }");
    auto* grid = new QGridLayout(&window);
    for (int index = 0; index < 40; ++index) {
        auto* button = new QPushButton(QString("Product %1").arg(index + 1));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        grid->addWidget(button, index / 8, index % 8);
    }
    window.resize(1366, 768);
    window.show();
    return QApplication::exec();
}
