#include "Unit3.h"

#include "FieldWindow.h"

#include "ui/shared/WrappedLines.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <cstdlib>

using namespace pokopon;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui_(BuildForm(*this)) {
    // Named as its controls are, for what reports the focus by name.
    setObjectName(QStringLiteral("Form1"));
    // The window takes the game's keys itself; an input method must leave them alone.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // The handlers give the window the focus and a click does; Tab moves only among the settings
    // panel's controls.
    setFocusPolicy(Qt::ClickFocus);
    ui_.ClientArea->installEventFilter(this);
    // The settings panel's controls that take the focus, for its buttons' letters and keys.
    for (QWidget* control : ui_.SetteiPanel->findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus) {
            control->installEventFilter(this);
        }
    }
    // GrImage is the only picture of the field: DispImage's control paints each present from it
    // into the window's backing store, which keeps what was presented, or on X puts it into a
    // window of the field's own (see ImageView).
    ui_.GrImage->SetField(&logic_.Field());
    ui_.DispImage->SetField(&logic_.Field());
    PutFieldOnOwnWindow(ui_);
    connect(ui_.RadioGroup1Items, &QButtonGroup::buttonToggled, this, [this] { KeepRadioGroupOneTabStop(); });
    KeepRadioGroupOneTabStop();

    FormLogic& logic = logic_;
    for (const MenuDesign& menu : MenuDesigns) {
        connect(ui_.Menus[static_cast<std::size_t>(menu.Item)], &QAction::triggered, this,
                [this, item = menu.Item] {
                    untouched_ = false;
                    logic_.MenuClick(item);
                });
    }
    for (int button = 0; button < ButtonCount; ++button) {
        connect(ui_.Buttons.at(static_cast<std::size_t>(button)), &QPushButton::clicked, this,
                [&logic, button] { logic.ButtonClick(static_cast<Button>(button)); });
    }
    connect(ui_.TimePanel, &Panel::DoubleClicked, this, [&logic] { logic.TimePanelDblClick(); });
    connect(ui_.SakebiCheckBox, &QCheckBox::toggled, this,
            [this](bool ticked) { services_.SakebiCheckBoxChanged(ticked); });
}

TForm1::~TForm1() = default;

void TForm1::FormShow() {
    FillWorkArea();
    LayOutForClientArea();
}

void TForm1::FillWorkArea() {
    if (workArea_.isValid()) {
        setGeometry(workArea_);
    } else {
        // The geometry is right at once where no window manager runs; where one does, it is
        // asked to maximise the window so that its frame, too, stays inside the work area.
        setGeometry(screen()->availableGeometry());
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TForm1::LayOutForClientArea() {
    if (layout() != nullptr) {
        layout()->activate();
    }
    FitImagesToClientArea();
    ui_.GrImage->hide();
    ui_.TempImage->resize(CellWidth, CellHeight);
    const QSize client = ui_.ClientArea->size();
    // Qt places the widgets in the form's units already; the field is drawn at the screen's pixels.
    logic_.FormShow({client.width(), client.height()}, Scale::FromRatio(devicePixelRatioF()));
    laidOut_ = true;
    untouched_ = true;
}

void TForm1::FollowClientArea() {
    // A window manager or compositor may still size the window after its first exposure: a
    // Wayland compositor gives the size it tiles or maximises the window to only after Qt has
    // shown it at a size of its own. Until the player first acts, the first show's layout is made
    // again for the size the window ends with.
    if (untouched_) {
        LayOutForClientArea();
        return;
    }
    if (Scale::FromRatio(devicePixelRatioF()) != logic_.Field().FieldScale()) {
        FollowScale();
        return;
    }
    FitImagesToClientArea();
    const QSize client = ui_.ClientArea->size();
    logic_.ClientAreaResized({client.width(), client.height()});
}

void TForm1::FollowScale() {
    const Scale scale = Scale::FromRatio(devicePixelRatioF());
    if (!laidOut_ || scale == logic_.Field().FieldScale()) {
        return;
    }
    if (untouched_) {
        LayOutForClientArea();
        return;
    }
    FitImagesToClientArea();
    const QSize client = ui_.ClientArea->size();
    logic_.ScaleChanged({client.width(), client.height()}, scale);
}

// ---- controls ---------------------------------------------------------------------------------

QLabel* TForm1::Widget(Control control) {
    return ui_.Named.at(static_cast<std::size_t>(control));
}

void TForm1::SetCaption(Control control, const std::string& caption) {
    Widget(control)->setText(QString::fromStdString(ShownCaption(DesignOf(control), caption)));
}

void TForm1::SetVisible(Control control, bool visible) {
    Widget(control)->setVisible(visible);
}

void TForm1::Move(Control control, int left, int top) {
    Widget(control)->move(left, top);
}

ControlSize TForm1::SizeOf(Control control) {
    const QSize size = Widget(control)->size();
    return {size.width(), size.height()};
}

std::string TForm1::EditText(Edit edit) {
    return ui_.Edits.at(static_cast<std::size_t>(edit))->text().toStdString();
}

void TForm1::SetEditText(Edit edit, const std::string& text) {
    ui_.Edits.at(static_cast<std::size_t>(edit))->setText(QString::fromStdString(text));
}

int TForm1::CharacterSetIndex() {
    const auto buttons = ui_.RadioGroup1Items->buttons();
    return static_cast<int>(buttons.indexOf(ui_.RadioGroup1Items->checkedButton()));
}

void TForm1::SetItemIndex(int index) {
    const auto buttons = ui_.RadioGroup1Items->buttons();
    if (index < 0 || index >= buttons.size()) {
        // Unchecking needs the group's exclusivity off for a moment.
        ui_.RadioGroup1Items->setExclusive(false);
        for (QAbstractButton* b : buttons) {
            b->setChecked(false);
        }
        ui_.RadioGroup1Items->setExclusive(true);
        return;
    }
    buttons[index]->setChecked(true);
}

bool TForm1::SoundsOn() {
    return ui_.SakebiCheckBox->isChecked();
}

void TForm1::SetMenuEnabled(Menu item, bool enabled) {
    ui_.Menus.at(static_cast<std::size_t>(item))->setEnabled(enabled);
}

void TForm1::RepaintPlayfield(const TRegion& changed) {
    ui_.DispImage->Present(changed);
}

QImage TForm1::ShownPlayfield() {
    const QPoint at = ui_.DispImage->mapTo(this, QPoint(0, 0));
    const QSize size = ui_.DispImage->size();
    QImage shown = screen()->grabWindow(winId(), at.x(), at.y(), size.width(), size.height()).toImage();
    if (shown.isNull()) {
        // A Wayland client cannot read the screen. What the window last handed the compositor
        // stands in: its backing store, a picture at the screen's pixels.
        const QPaintDevice* store = backingStore() != nullptr ? backingStore()->paintDevice() : nullptr;
        if (store == nullptr || store->devType() != QInternal::Image) {
            return {};
        }
        const qreal ratio = devicePixelRatioF();
        shown = static_cast<const QImage*>(store)->copy(
            QRect(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)),
                  QSize(qRound(size.width() * ratio), qRound(size.height() * ratio))));
    }
    shown.setDevicePixelRatio(1);
    return shown;
}

void TForm1::FocusWindow() {
    setFocus();
}

void TForm1::Quit() {
    std::_Exit(0);
}

// ---- events -----------------------------------------------------------------------------------

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FillWorkArea();
        // A window manager maximises the window when it maps it, after this event: the layout
        // waits for the first exposure, when the client area is the one the player gets and
        // nothing has been painted yet.
        windowHandle()->installEventFilter(this);
        // The controls that are windows of their own (PutFieldOnOwnWindow) may be exposed first.
        for (QWindow* own : windowHandle()->findChildren<QWindow*>()) {
            own->installEventFilter(this);
        }
        // Moved to a screen of another scale, or its scale changed: the field follows the new
        // scale at once. Where the screen stays and only its scale changes (a Wayland output's),
        // Qt announces nothing of its own before the window is exposed again at the new scale,
        // and the exposure and the resize that come with it are watched too.
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { FollowScale(); });
    }
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    ) {
        const bool handled = QMainWindow::event(event);
        FollowScale();
        return handled;
    }
    // Qt asks first whether a key is to go to the menu bar as a shortcut.
    if (event->type() == QEvent::ShortcutOverride && KeepsFromTheMenuBar(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched != ui_.ClientArea &&
        PanelControlKey(*watched, *static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (event->type() == QEvent::Expose && watched->isWindowType() &&
        static_cast<QWindow*>(watched)->isExposed()) {
        if (!laidOut_) {
            LayOutForClientArea();
        } else {
            FollowScale();
        }
    }
    if (watched == ui_.ClientArea && event->type() == QEvent::Resize && laidOut_) {
        FollowClientArea();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!closeConfirmed_) {
        asking_ = true;
        logic_.FormClose([this] {
            closeConfirmed_ = true;
            // An answer that comes after the event has been answered closes the window itself.
            if (!asking_) {
                close();
            }
        });
        asking_ = false;
    }
    event->setAccepted(closeConfirmed_);
}

void TForm1::FitImagesToClientArea() {
    const QSize client = ui_.ClientArea->size();
    ui_.GrImage->setGeometry(0, 0, client.width(), client.height());
    ui_.DispImage->setGeometry(0, 0, client.width(), client.height());
}
