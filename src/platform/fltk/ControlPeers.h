#pragma once

#include "platform/fltk/WidgetPeer.h"

namespace platform::forms {
class TPanel;
class TImage;
class TStaticText;
class TLabel;
class TBevel;
class TSpeedButton;
class TRadioButton;
class TCheckBox;
class TButton;
class TComboBox;
class TScrollBar;
}  // namespace platform::forms

namespace platform::fltk {

// Peers of the controls whose widget needs no more than the properties passed on: each makes
// its widget at the control's place and wires the widget's user input to the control's
// user-input method, through the Application's guard.
std::unique_ptr<WidgetPeer> MakePanelPeer(platform::forms::TPanel& panel);
std::unique_ptr<WidgetPeer> MakeImagePeer(platform::forms::TImage& image);
std::unique_ptr<WidgetPeer> MakeStaticTextPeer(platform::forms::TStaticText& text);
std::unique_ptr<WidgetPeer> MakeLabelPeer(platform::forms::TLabel& label);
std::unique_ptr<WidgetPeer> MakeBevelPeer(platform::forms::TBevel& bevel);
std::unique_ptr<WidgetPeer> MakeSpeedButtonPeer(platform::forms::TSpeedButton& button);
std::unique_ptr<WidgetPeer> MakeRadioButtonPeer(platform::forms::TRadioButton& button);
std::unique_ptr<WidgetPeer> MakeCheckBoxPeer(platform::forms::TCheckBox& box);
std::unique_ptr<WidgetPeer> MakeButtonPeer(platform::forms::TButton& button);
std::unique_ptr<WidgetPeer> MakeComboBoxPeer(platform::forms::TComboBox& box);
std::unique_ptr<WidgetPeer> MakeScrollBarPeer(platform::forms::TScrollBar& bar);

}  // namespace platform::fltk
