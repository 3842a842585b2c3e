#pragma once

#include <memory>

#include "platform/win32/Peer.h"

namespace platform::forms {
class TPanel;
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

namespace platform::win32 {

// Peers of the controls whose window needs no more than the properties passed on: each makes
// its window in its parent's window at the control's place (bevels and labels have none: the
// parent's window paints them) and passes the window's user input to the control's user-input
// method, through the Application's guard.
std::unique_ptr<Peer> MakePanelPeer(platform::forms::TPanel& panel);
std::unique_ptr<Peer> MakeStaticTextPeer(platform::forms::TStaticText& text);
std::unique_ptr<Peer> MakeLabelPeer(platform::forms::TLabel& label);
std::unique_ptr<Peer> MakeBevelPeer(platform::forms::TBevel& bevel);
std::unique_ptr<Peer> MakeRadioButtonPeer(platform::forms::TRadioButton& button);
std::unique_ptr<Peer> MakeCheckBoxPeer(platform::forms::TCheckBox& box);
std::unique_ptr<Peer> MakeButtonPeer(platform::forms::TButton& button);
std::unique_ptr<Peer> MakeComboBoxPeer(platform::forms::TComboBox& box);
std::unique_ptr<Peer> MakeScrollBarPeer(platform::forms::TScrollBar& bar);

}  // namespace platform::win32
