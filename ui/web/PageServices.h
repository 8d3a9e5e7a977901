#pragma once

#include "ui/shared/FormLogic.h"
#include "ui/shared/ServiceOps.h"

namespace pokopon::web {

// The page's tones and boxes, which answer later: Web Audio tones, whose end comes back to the
// rules as FormLogic::ToneEnded, and modal <dialog>s, whose answer calls the continuation. Once
// the game has ended (`ended`, the window's Quit) neither comes back any more.
class PageServices : public ServiceOps {
  public:
    // `logic` may still be unmade: it is only called once a tone has been played.
    PageServices(FormLogic& logic, const bool& ended) : logic_(logic), ended_(ended) {}

    bool PlayTone(int frequency, int durationMs) override;
    void AskYesNo(const std::string& caption, const std::string& text,
                  std::function<void(bool yes)> answered) override;
    void ShowError(const std::string& text) override;

  private:
    FormLogic& logic_;
    const bool& ended_;
};

} // namespace pokopon::web
