#include "FormFonts.h"

#include "platform/qt/FontFallbacks.h"
#include "ui_Unit3.h"

namespace {
struct ControlFont {
    QWidget* control;
    const char* family;
    int pixelSize;
    bool bold;
};
} // namespace

void ApplyFormFonts(Ui::TForm1& ui) {
    const char* gothic = "ＭＳ Ｐゴシック";
    const char* kaisho = "HG正楷書体-PRO";
    const char* pop = "HG創英角ﾎﾟｯﾌﾟ体";
    const ControlFont fonts[] = {
        {ui.TimePanel, gothic, 17, true},
        {ui.KokubanS, kaisho, 21, false},
        {ui.KokubanE, kaisho, 21, false},
        {ui.HizukeS, pop, 19, false},
        {ui.StartMessage, pop, 19, false},
        {ui.HizukeE, pop, 19, false},
        {ui.SeisekiLabel, pop, 19, false},
        {ui.MisstouchLabel, pop, 19, false},
        {ui.KohyoLabel, pop, 19, false},
        {ui.KohyoMessage, pop, 19, false},
        {ui.SeisekiData, pop, 19, false},
        {ui.MisstouchData, pop, 19, false},
        {ui.PokCountLabel, gothic, 15, false},
        {ui.LimitTimeLabel, gothic, 15, false},
        {ui.SakebiLabel, gothic, 15, false},
        {ui.PokCountEdit, gothic, 15, false},
        {ui.LimitTimeEdit, gothic, 15, false},
        {ui.RadioGroup1, gothic, 13, false},
        {ui.SetteiButton, gothic, 13, false},
        {ui.CancelButton, gothic, 13, false},
        {ui.IntroPanel, "HGP創英角ﾎﾟｯﾌﾟ体", 19, false},
    };
    for (const ControlFont& f : fonts) {
        QFont font = pokopon::FontWithFallbacks(QString::fromUtf8(f.family));
        font.setPixelSize(f.pixelSize);
        font.setBold(f.bold);
        f.control->setFont(font);
    }
}
