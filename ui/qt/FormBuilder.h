#pragma once

#include "ImageView.h"
#include "Panel.h"
#include "ui/shared/FormDesign.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <array>

// The widgets that the window and its tests reach: by their role in the form's design, and each
// under its name there. The window owns them; the pointers hold as long as it lives.
struct FormWidgets {
    std::array<QLabel*, pokopon::ControlCount> Named;
    std::array<QAction*, pokopon::MenuCount> Menus;
    std::array<QLineEdit*, pokopon::EditCount> Edits;
    std::array<QPushButton*, pokopon::ButtonCount> Buttons;

    // Below the menu bar: the parent of every control on the form.
    QWidget* ClientArea;
    QMenuBar* MainMenu;
    QAction* SetteiMenu;
    QAction* StartMenu;
    QAction* QuitMenu;
    ImageView* GrImage;
    ImageView* TempImage;
    ImageView* DispImage;
    Panel* TimePanel;
    Panel* KokubanS;
    QLabel* SeisekiData;
    QLabel* MisstouchData;
    QLabel* KohyoMessage;
    Panel* KokubanE;
    Panel* SetteiPanel;
    QLineEdit* PokCountEdit;
    QLineEdit* LimitTimeEdit;
    QButtonGroup* RadioGroup1Items;
    std::array<QRadioButton*, pokopon::RadioGroup1ItemCount> RadioItems;
    QPushButton* SetteiButton;
    QPushButton* CancelButton;
    QCheckBox* SakebiCheckBox;
    Panel* IntroPanel;
};

// Creates the form's design in `window`: its caption and place, every control with its place,
// caption, colours, font and frame, the menu bar and the settings panel's keyboard order.
[[nodiscard]] FormWidgets BuildForm(QMainWindow& window);
