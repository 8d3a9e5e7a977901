#include "FormBuilder.h"

#include "FormFonts.h"
#include "ui/shared/OneLineText.h"
#include "ui/shared/WrappedLines.h"

#include <QGroupBox>
#include <QVBoxLayout>
#include <QValidator>

#include <string>
#include <utility>
#include <variant>
#include <vector>

using namespace pokopon;

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString CssColor(TColor color) {
    return QColor::fromRgb(ToPixel(color)).name();
}

// What the design sets apart from the desktop's look: a colour of its own behind the control, a
// colour of its text. System colours are the desktop's, which Qt's palette has already. The
// selector keeps a board's colour off the labels on it; the radio group's items take its text's.
QString StyleSheetOf(const ControlDesign& design) {
    QStringList declarations;
    if (design.Color && !IsSystemColor(*design.Color)) {
        declarations << "background-color: " + CssColor(*design.Color) + ";";
    }
    if (!IsSystemColor(design.FontColor)) {
        declarations << "color: " + CssColor(design.FontColor) + ";";
    }
    if (declarations.isEmpty()) {
        return {};
    }
    QString selector = "#" + Text(design.Name);
    if (design.Kind == ControlKind::RadioGroup) {
        selector += ", #" + Text(design.Name) + " QRadioButton";
    }
    return selector + " { " + declarations.join(' ') + " }";
}

Qt::Alignment AlignmentOf(const TextLayout& layout) {
    const Qt::Alignment horizontal =
        layout.Horizontal == HorizontalAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    return horizontal | (layout.VerticalCentre ? Qt::AlignVCenter : Qt::AlignTop);
}

// Keeps the first line of what is pasted, dropped or sent by an input method into an edit, as an
// edit on Windows does; Qt's keeps the line breaks. Every change passes here with the cursor after
// what was put in, and the text before it had no line break: a break lies in what was put in, and
// from the break up to the cursor goes.
class FirstLineOfWhatIsPutIn : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        const QByteArray upToCursor = input.left(pos).toUtf8();
        const std::string_view kept =
            FirstLine({upToCursor.constData(), static_cast<std::size_t>(upToCursor.size())});
        if (kept.size() != static_cast<std::size_t>(upToCursor.size())) {
            const QString line = Text(kept);
            input = line + input.mid(pos);
            pos = static_cast<int>(line.size());
        }
        return Acceptable;
    }
};

// The items stand in one column below the caption, which the style places and measures; the
// design's own placement of them (RadioItemPlace) is for a group box that places nothing.
QGroupBox* MakeRadioGroup(const ControlDesign& design, QWidget& parent, const QFont& font) {
    auto* group = new QGroupBox(Text(design.Caption), &parent);
    auto* column = new QVBoxLayout(group);
    column->setSpacing(2);
    column->setContentsMargins(8, 4, -1, 4);
    auto* items = new QButtonGroup(group);
    items->setObjectName(Text(design.Name) + "Items");
    for (int i = 0; i < RadioGroup1ItemCount; ++i) {
        auto* item = new QRadioButton(Text(RadioGroup1Item(i)), group);
        item->setObjectName("RadioItem" + QString::number(i));
        item->setFont(font);
        item->setChecked(i == RadioGroup1DesignIndex);
        items->addButton(item);
        column->addWidget(item);
    }
    return group;
}

QWidget* MakeControl(const ControlDesign& design, QWidget& parent, const FormFonts& fonts) {
    const QFont font = fonts.Of(design);
    const QString caption = Text(ShownCaption(design, design.Caption));
    QWidget* control = nullptr;
    switch (design.Kind) {
    case ControlKind::Image:
        control = new ImageView(&parent);
        break;
    case ControlKind::Panel:
    case ControlKind::Label: {
        auto* label =
            design.Kind == ControlKind::Panel ? new Panel(caption, &parent) : new QLabel(caption, &parent);
        label->setAlignment(AlignmentOf(design.Layout));
        if (design.Kind == ControlKind::Panel) {
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Raised);
            // A style sheet paints the panels of a colour of their own; the others are the
            // desktop's colour, and would show what lies beneath them without this.
            label->setAutoFillBackground(IsSystemColor(ShownColor(design)));
        }
        control = label;
        break;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(caption, &parent);
        edit->setValidator(new FirstLineOfWhatIsPutIn(edit));
        control = edit;
        break;
    }
    case ControlKind::RadioGroup:
        control = MakeRadioGroup(design, parent, font);
        break;
    case ControlKind::Button:
        control = new QPushButton(caption, &parent);
        break;
    case ControlKind::CheckBox:
        control = new QCheckBox(caption, &parent);
        break;
    }
    control->setObjectName(Text(design.Name));
    control->setGeometry(design.Place.Left, design.Place.Top, design.Place.Width, design.Place.Height);
    control->setStyleSheet(StyleSheetOf(design));
    // Qt passes no font on into a widget that a style sheet styles, nor into what that widget
    // holds: every control takes its own.
    control->setFont(font);
    if (!design.Visible) {
        control->setVisible(false);
    }
    return control;
}

// Tab follows the design's order, the radio group's items in its place; the window keeps the
// group one stop.
void SetTabOrder(const std::vector<QWidget*>& made, const FormWidgets& widgets) {
    std::vector<QWidget*> stops;
    const ControlDesign* first = ControlDesigns().data();
    for (const ControlDesign* design : KeyboardOrder()) {
        if (design->Kind == ControlKind::RadioGroup) {
            stops.insert(stops.end(), widgets.RadioItems.begin(), widgets.RadioItems.end());
        } else {
            stops.push_back(made[static_cast<std::size_t>(design - first)]);
        }
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    }
}

std::array<QRadioButton*, RadioGroup1ItemCount> RadioItemsOf(const QButtonGroup& group) {
    std::array<QRadioButton*, RadioGroup1ItemCount> items{};
    const QList<QAbstractButton*> buttons = group.buttons();
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = qobject_cast<QRadioButton*>(buttons[static_cast<qsizetype>(i)]);
    }
    return items;
}

// The widget made for `design` under the name of its role.
void Keep(FormWidgets& widgets, const ControlDesign& design, QWidget* control) {
    const DesignRole& role = design.Role;
    if (const auto* named = std::get_if<Control>(&role)) {
        widgets.Named[static_cast<std::size_t>(*named)] = static_cast<QLabel*>(control);
        switch (*named) {
        case Control::TimePanel:
            widgets.TimePanel = static_cast<Panel*>(control);
            break;
        case Control::IntroPanel:
            widgets.IntroPanel = static_cast<Panel*>(control);
            break;
        case Control::KokubanS:
            widgets.KokubanS = static_cast<Panel*>(control);
            break;
        case Control::KokubanE:
            widgets.KokubanE = static_cast<Panel*>(control);
            break;
        case Control::SetteiPanel:
            widgets.SetteiPanel = static_cast<Panel*>(control);
            break;
        case Control::SeisekiData:
            widgets.SeisekiData = static_cast<QLabel*>(control);
            break;
        case Control::MisstouchData:
            widgets.MisstouchData = static_cast<QLabel*>(control);
            break;
        case Control::KohyoMessage:
            widgets.KohyoMessage = static_cast<QLabel*>(control);
            break;
        }
    } else if (const auto* edit = std::get_if<Edit>(&role)) {
        widgets.Edits[static_cast<std::size_t>(*edit)] = static_cast<QLineEdit*>(control);
    } else if (const auto* button = std::get_if<Button>(&role)) {
        widgets.Buttons[static_cast<std::size_t>(*button)] = static_cast<QPushButton*>(control);
    } else if (const auto* choice = std::get_if<Choice>(&role)) {
        if (*choice == Choice::SakebiCheckBox) {
            widgets.SakebiCheckBox = static_cast<QCheckBox*>(control);
        } else {
            widgets.RadioGroup1Items = control->findChild<QButtonGroup*>();
            widgets.RadioItems = RadioItemsOf(*widgets.RadioGroup1Items);
        }
    } else if (const auto* image = std::get_if<Image>(&role)) {
        auto* view = static_cast<ImageView*>(control);
        switch (*image) {
        case Image::GrImage:
            widgets.GrImage = view;
            break;
        case Image::TempImage:
            widgets.TempImage = view;
            break;
        case Image::DispImage:
            widgets.DispImage = view;
            break;
        }
    }
}

} // namespace

FormWidgets BuildForm(QMainWindow& window) {
    const FormDesign& form = Form1Design();
    window.setWindowTitle(Text(form.Caption));
    // Until the first show fills the work area.
    window.move(form.Place.Left, form.Place.Top);
    window.resize(form.Place.Width, form.Place.Height);

    const FormFonts fonts;
    FormWidgets widgets{};
    auto* clientArea = new QWidget(&window);
    clientArea->setObjectName("ClientArea");
    clientArea->setFont(fonts.Form());
    widgets.ClientArea = clientArea;
    // By the control's place in the design.
    std::vector<QWidget*> made;
    for (const ControlDesign& design : ControlDesigns()) {
        QWidget* parent =
            design.Parent == DesignParent::Form ? clientArea : made[IndexOf(ControlOf(design.Parent))];
        made.push_back(MakeControl(design, *parent, fonts));
        Keep(widgets, design, made.back());
    }
    window.setCentralWidget(clientArea);

    auto* bar = new QMenuBar(&window);
    bar->setObjectName("MainMenu");
    // As on a Japanese Windows, whose menu font has the captions' characters: the desktop's font here
    // may have none, and Qt would then search the installed faces for each of them.
    bar->setFont(fonts.Form());
    for (const MenuDesign& menu : MenuDesigns) {
        auto* item = new QAction(Text(menu.Caption), &window);
        item->setObjectName(Text(menu.Name));
        item->setEnabled(menu.Enabled);
        bar->addAction(item);
        widgets.Menus[static_cast<std::size_t>(menu.Item)] = item;
    }
    window.setMenuBar(bar);
    widgets.MainMenu = bar;
    widgets.SetteiMenu = widgets.Menus[static_cast<std::size_t>(Menu::SetteiMenu)];
    widgets.StartMenu = widgets.Menus[static_cast<std::size_t>(Menu::StartMenu)];
    widgets.QuitMenu = widgets.Menus[static_cast<std::size_t>(Menu::QuitMenu)];
    widgets.PokCountEdit = widgets.Edits[static_cast<std::size_t>(Edit::PokCountEdit)];
    widgets.LimitTimeEdit = widgets.Edits[static_cast<std::size_t>(Edit::LimitTimeEdit)];
    widgets.SetteiButton = widgets.Buttons[static_cast<std::size_t>(Button::SetteiButton)];
    widgets.CancelButton = widgets.Buttons[static_cast<std::size_t>(Button::CancelButton)];
    SetTabOrder(made, widgets);
    return widgets;
}
