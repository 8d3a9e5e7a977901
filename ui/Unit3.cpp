/*
 * Joins the game core to the Qt window. Clicks, keys and timer ticks arrive at handlers, and those
 * that drive the game pass state_ and the window itself to core functions. The core works back
 * through the window operations further down, which draw into playfield_ and repaint the area it
 * reports, or set a control. Opening the settings panel saves the current settings; its buttons
 * then either check and store the edits or put the saved values back. The first show must come
 * before a game, since it sets the field size, the margins and the random seed.
 */
#include "Unit3.h"

#include "FormFonts.h"
#include "core/Countdown.h"
#include "core/GameStart.h"
#include "core/KeyMatch.h"
#include "core/KeyTable.h"
#include "platform/ExceptionBox.h"
#include "platform/StrToInt.h"
#include "platform/VirtualKey.h"
#include "platform/YesNoBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include <cstdlib>
#include <ctime>

using namespace pokopon;

namespace {
const QString NoticeCaption = QStringLiteral("お知らせ");

// fromStdString reads UTF-8, so the captions the core hands over must be in that encoding.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), timer1_([this] { RunHandler(this, [this] { Timer1Timer(state_, *this); }); }),
      timer2_([this] { RunHandler(this, [this] { Timer2Timer(state_, *this); }); }) {
    ui_.setupUi(this);
    ApplyFormFonts(ui_);
    // The window takes the game's keys itself; an input method must leave them alone.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFocusPolicy(Qt::StrongFocus);
    ui_.ClientArea->installEventFilter(this);
    // The views keep these pointers and read through them at each paint. Both images must
    // therefore stay at the same address while the window lives, also when the playfield is
    // resized.
    ui_.GrImage->SetImage(&playfield_.GrImage().Image());
    ui_.DispImage->SetImage(&playfield_.DispImage().Image());

    // Makes a slot from a handler, run through RunHandler. The slot takes no argument, so Qt drops
    // the checked flag that triggered and clicked carry.
    const auto handle = [this](void (TForm1::*handler)()) {
        return [this, handler] { RunHandler(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(ui_.SetteiMenu, &QAction::triggered, this, handle(&TForm1::SetteiMenuClick));
    connect(ui_.StartMenu, &QAction::triggered, this, handle(&TForm1::StartMenuClick));
    connect(ui_.QuitMenu, &QAction::triggered, this, handle(&TForm1::QuitMenuClick));
    connect(ui_.SetteiButton, &QPushButton::clicked, this, handle(&TForm1::SetteiButtonClick));
    connect(ui_.CancelButton, &QPushButton::clicked, this, handle(&TForm1::CancelButtonClick));
    connect(ui_.TimePanel, &Panel::DoubleClicked, this, handle(&TForm1::TimePanelDblClick));
}

TForm1::~TForm1() = default;

// ---- handlers ---------------------------------------------------------------------------------

void TForm1::FormShow() {
    if (workArea_.isValid()) {
        setGeometry(workArea_);
    } else {
        // The geometry is right at once where no window manager runs; where one does, it is
        // asked to maximise the window so that its frame, too, stays inside the work area.
        setGeometry(screen()->availableGeometry());
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    // Applies the layout now instead of at a later event, because the code below reads the client
    // area's size and places the panels by it.
    if (layout() != nullptr) {
        layout()->activate();
    }
    FitPlayfieldToClientArea();
    ui_.GrImage->hide();
    ui_.TempImage->resize(CellWidth, CellHeight);

    ui_.PokCountEdit->setText(QString::number(state_.PokCount));
    ui_.LimitTimeEdit->setText(QString::number(state_.LimitTime));
    // Indexes count from 0, so this checks the fifth button.
    SetItemIndex(4);

    const int w = FieldWidth();
    const int h = FieldHeight();
    // The boards and the settings panel centre on 40 % of the height.
    const auto centre = [w, h](QWidget* control) {
        // With a field 600 high and a control 200 high, the top is 600 * 0.8 * 0.5 - 100 = 140. A
        // control taller than 80 % of the field gets a negative top.
        control->move(w / 2 - control->width() / 2, static_cast<int>(h * 0.8 * 0.5 - control->height() / 2));
    };
    centre(ui_.SetteiPanel);
    ui_.SetteiPanel->hide();
    ui_.IntroPanel->move(w / 2 - ui_.IntroPanel->width() / 2, static_cast<int>(h * 0.9));
    ui_.IntroPanel->hide();
    centre(ui_.KokubanS);
    ui_.KokubanS->show();
    centre(ui_.KokubanE);
    ui_.KokubanE->hide();
    state_.MarginX = static_cast<int>(w * 0.1);
    state_.MarginY = static_cast<int>(h * 0.1);
    FillBackground();
    Present();
    // The seed counts whole seconds, so two starts within the same second get the same one.
    state_.Rng.Seed(static_cast<std::uint32_t>(std::time(nullptr)));
    setFocus();
}

void TForm1::FormKeyDown(std::uint16_t key) {
    KeyDown(state_, *this, key);
}

void TForm1::SetteiMenuClick() {
    // The menus stay disabled until CloseSettings, so neither a game nor a second save of the
    // settings can be started from them while the panel is open.
    SetMenusEnabled(false);
    state_.SavedCount = state_.PokCount;
    state_.SavedTime = state_.LimitTime;
    state_.SavedKind = CharacterSetIndex();
    ui_.SetteiPanel->show();
}

void TForm1::StartMenuClick() {
    StartGame(state_, *this);
}

// _Exit runs no destructors or exit handlers and flushes no streams, so nothing that must outlive
// the program may depend on them.
void TForm1::QuitMenuClick() {
    if (AskYesNo(NoticeCaption, QStringLiteral("終わっちゃっていいの？"), this)) {
        std::_Exit(0); // at once: the window is not closed first, so no close confirmation
    }
}

void TForm1::SetteiButtonClick() {
    // The checks stop at the first that fails: the time is not read when the count is out of range.
    const int n = StrToInt(ui_.PokCountEdit->text());
    bool valid = n >= 4 && n <= 12;
    int t = 0;
    if (valid) {
        t = StrToInt(ui_.LimitTimeEdit->text());
        valid = t >= 10 && t <= 60;
    }
    // A refused entry, such as a count of 3 or 13, leaves state_ unchanged. The edits go back to
    // the saved values and the panel stays open for another try; the chosen character set is not
    // reset.
    if (!valid) {
        if (SoundsOn()) {
            Beep(800, 100);
        }
        ResetEdits();
        return;
    }
    state_.PokCount = n;
    state_.LimitTime = t;
    state_.CharCount = CharCountFor(CharacterSetIndex(), state_.CharCount);
    CloseSettings();
}

void TForm1::CancelButtonClick() {
    ResetEdits();
    // SavedKind is -1 if no button was checked when the panel opened; SetItemIndex then unchecks
    // them all, which restores that too.
    SetItemIndex(state_.SavedKind);
    CloseSettings();
}

void TForm1::TimePanelDblClick() {
    InterruptGame(state_, *this);
}

// Needs the values that SetteiMenuClick saved when the panel was opened.
void TForm1::ResetEdits() {
    ui_.PokCountEdit->setText(QString::number(state_.SavedCount));
    ui_.LimitTimeEdit->setText(QString::number(state_.SavedTime));
}

void TForm1::CloseSettings() {
    ui_.SetteiPanel->hide();
    SetMenusEnabled(true);
    setFocus(); // the game's keys come to the window again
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

// ---- events -----------------------------------------------------------------------------------

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        // Set before FormShow runs, so that a show event raised inside it does not start it again,
        // and so that the resizes it causes pass the test in eventFilter. Later shows skip the
        // set-up.
        shown_ = true;
        RunHandler(this, [this] { FormShow(); });
    }
}

bool TForm1::event(QEvent* event) {
    // While a game runs every key is the player's: Alt with a letter must not go to the menu bar.
    if (event->type() == QEvent::ShortcutOverride && state_.Phase != PhaseIdle) {
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // trying it as a shortcut.
        event->accept();
        return true;
    }
    return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_.ClientArea && event->type() == QEvent::Resize && shown_) {
        FitPlayfieldToClientArea();
    }
    // The base returns false, so the resize still reaches the client area itself.
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Qt first tries to move the focus on Tab or Shift+Tab, and such a key arrives here only when
    // that fails; it is still not the game's. Ctrl+Tab does go to the game.
    const bool focusKey = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                          !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!focusKey) {
        RunHandler(this, [this, event] { FormKeyDown(VirtualKeyCode(*event)); });
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The game goes on behind the question: the box's own loop keeps the timers running.
    if (AskYesNo(NoticeCaption, QStringLiteral("本当に終わっちゃっていいの？"), this)) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Views and playfield get the same size because ImageView draws each rectangle from the same
// coordinates of its image, without scaling.
void TForm1::FitPlayfieldToClientArea() {
    const QSize client = ui_.ClientArea->size();
    ui_.GrImage->setGeometry(0, 0, client.width(), client.height());
    ui_.DispImage->setGeometry(0, 0, client.width(), client.height());
    playfield_.Resize(client.width(), client.height());
    ui_.DispImage->update();
}

// Only schedules a paint: Qt merges the areas asked for and paints them later, from the image as
// it is by then.
void TForm1::Repaint(const QRegion& changed) {
    ui_.DispImage->update(changed);
}

// ---- window operations ------------------------------------------------------------------------

int TForm1::FieldWidth() {
    return playfield_.FieldWidth();
}
int TForm1::FieldHeight() {
    return playfield_.FieldHeight();
}
// Asks for no repaint, so a caller follows it with one that does, as FormShow does with Present.
void TForm1::FillBackground() {
    playfield_.FillBackground();
}
void TForm1::DrawHole(int slot) {
    Repaint(playfield_.DrawHole(slot));
}
void TForm1::DrawRise(int slot, int step) {
    Repaint(playfield_.DrawRise(slot, step));
}
void TForm1::DrawLetter(int slot) {
    Repaint(playfield_.DrawLetter(slot));
}
void TForm1::ClearLetter(int slot) {
    Repaint(playfield_.ClearLetter(slot));
}
void TForm1::EraseCell(int slot) {
    Repaint(playfield_.EraseCell(slot));
}
// Unlike the other sink operation it reports no changed area; what it changes shows once a later
// repaint covers it.
void TForm1::SinkAt(int x, int y) {
    playfield_.SinkAt(x, y);
}
void TForm1::SinkOnePixel(int slot) {
    Repaint(playfield_.SinkOnePixel(slot));
}
void TForm1::SweepLine(int row) {
    Repaint(playfield_.SweepLine(row));
}
void TForm1::Present() {
    Repaint(playfield_.Present());
}
void TForm1::RebuildSprites(int count) {
    playfield_.RebuildSprites(count);
}

void TForm1::SetIntroPanelCaption(const std::string& caption) {
    ui_.IntroPanel->setText(Q(caption));
}
void TForm1::SetIntroPanelVisible(bool visible) {
    ui_.IntroPanel->setVisible(visible);
}
void TForm1::SetTimePanelCaption(const std::string& caption) {
    ui_.TimePanel->setText(Q(caption));
}
void TForm1::SetTimePanelVisible(bool visible) {
    ui_.TimePanel->setVisible(visible);
}
int TForm1::TimePanelWidth() {
    return ui_.TimePanel->width();
}
void TForm1::SetTimePanelPos(int left, int top) {
    ui_.TimePanel->move(left, top);
}
void TForm1::HideKokubanS() {
    ui_.KokubanS->hide();
}
void TForm1::SetKokubanEVisible(bool visible) {
    ui_.KokubanE->setVisible(visible);
}
void TForm1::SetSeisekiDataCaption(const std::string& caption) {
    ui_.SeisekiData->setText(Q(caption));
}
void TForm1::SetMisstouchDataCaption(const std::string& caption) {
    ui_.MisstouchData->setText(Q(caption));
}
void TForm1::SetKohyoMessageCaption(const std::string& caption) {
    ui_.KohyoMessage->setText(Q(caption));
}

void TForm1::SetMenusEnabled(bool enabled) {
    ui_.SetteiMenu->setEnabled(enabled);
    ui_.StartMenu->setEnabled(enabled);
    ui_.QuitMenu->setEnabled(enabled);
}

// Read from the check box at each call, so a change counts from the next sound on.
bool TForm1::SoundsOn() {
    return ui_.SakebiCheckBox->isChecked();
}

// The position of the checked button in the group, from 0, or -1 when none is checked.
// SetItemIndex takes the same numbering.
int TForm1::CharacterSetIndex() {
    const auto buttons = ui_.RadioGroup1Items->buttons();
    return static_cast<int>(buttons.indexOf(ui_.RadioGroup1Items->checkedButton()));
}

void TForm1::SetTimer1Interval(int ms) {
    timer1_.SetInterval(ms);
}
void TForm1::SetTimer2Interval(int ms) {
    timer2_.SetInterval(ms);
}
void TForm1::Beep(int frequency, int durationMs) {
    tone_.Beep(frequency, durationMs);
}
