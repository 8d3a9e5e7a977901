#include "Application.h"
#include "Unit3.h"
#include "platform/ExceptionBox.h"

#include <QIcon>

#include <stdexcept>

int main(int argc, char** argv) {
    Application app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/pokopon.png")));
    try {
        TForm1 Form1;
        Form1.show();
        app.exec();
    } catch (const std::exception& error) {
        pokopon::ShowException(error);
    }
    return 0;
}
