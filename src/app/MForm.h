#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/CommentDock.h"
#include "browse/FolderCursor.h"
#include "diagram_file/CommentSave.h"
#include "diagram_file/Readouts.h"
#include "diagram_file/SegmentArrays.h"
#include "platform/forms/Forms.h"
#include "view/Curves.h"
#include "view/Pan.h"
#include "view/PlotGeometry.h"

namespace dgr {

// The diagram window: tool bar, plot, scroll bar and read-outs of one diagram file, and every
// command of the program.
class TMForm : public platform::forms::TForm {
  // The form library's classes, by the names the designed form gives them.
  using TBevel = platform::forms::TBevel;
  using TCloseAction = platform::forms::TCloseAction;
  using TComboBox = platform::forms::TComboBox;
  using TImage = platform::forms::TImage;
  using TLabel = platform::forms::TLabel;
  using TMenuItem = platform::forms::TMenuItem;
  using TMouseButton = platform::forms::TMouseButton;
  using TObject = platform::forms::TObject;
  using TOpenDialog = platform::forms::TOpenDialog;
  using TPanel = platform::forms::TPanel;
  using TPopupMenu = platform::forms::TPopupMenu;
  using TRadioButton = platform::forms::TRadioButton;
  using TSaveDialog = platform::forms::TSaveDialog;
  using TScrollBar = platform::forms::TScrollBar;
  using TShiftState = platform::forms::TShiftState;
  using TSpeedButton = platform::forms::TSpeedButton;
  using TStaticText = platform::forms::TStaticText;
  using TTimer = platform::forms::TTimer;
  using TBitmap = platform::graphics::TBitmap;

public:
  TMForm();

  // Tool bar.
  TPanel* Panel2;
  TPanel* Panel3;
  TStaticText* StaticText1;
  TStaticText* stSeg;
  TStaticText* stSVal;
  TStaticText* stFVal;
  TStaticText* stAVal;
  TRadioButton* rbAZS;
  TRadioButton* rbNB;
  TPanel* Panel4;
  TSpeedButton* sbFOpen;
  TSpeedButton* sbPrev;
  TSpeedButton* sbNext;
  TSpeedButton* sbComent;
  TSpeedButton* sbSavePicture;
  TSpeedButton* sbHistory;
  TComboBox* cbZoom;
  TPanel* Panel8;
  TSpeedButton* SpeedButton2;
  TSpeedButton* SpeedButton3;
  TSpeedButton* SpeedButton4;
  TPanel* Panel5;
  TPanel* Panel6;
  TPanel* Panel7;

  // Plot, bottom layer first.
  TPanel* pGraf;
  TImage* imGrid;
  TImage* imCode;
  TImage* imAir;
  TImage* imFuel;
  // The cursor mark: a one-pixel line at the pointer, above the curves and below the layer
  // that takes the mouse, so moving it redraws no layer.
  TPanel* pMark;
  // Why the file chosen last cannot be shown; over the emptied plot until a load succeeds.
  TStaticText* stNotice;
  TImage* imBlank;

  TImage* imRef;
  TSpeedButton* sbRef;
  TLabel* LabelRef;
  TStaticText* stRVal;
  TOpenDialog* FRef;
  TPanel* pShift;
  TScrollBar* sbShift;

  // Read-outs.
  TPanel* pDat;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label5;
  TLabel* Label6;
  TLabel* Label7;
  TLabel* Label8;
  TLabel* Label9;
  TLabel* Label10;
  TLabel* Label11;
  TLabel* Label12;
  TBevel* Bevel1;
  TStaticText* stFLvl;
  TStaticText* stRFLvl;
  TStaticText* stFnd;
  TStaticText* stWLvl;
  TStaticText* stCFsn;
  TStaticText* stFADif;
  TStaticText* stAFnd;
  TStaticText* stWsn;
  TStaticText* stFtg;
  TStaticText* stShum;
  TStaticText* stRng;
  TStaticText* stFadd;
  TStaticText* stDelta;
  TStaticText* stLX;
  TPanel* Panel9;
  TStaticText* stSegNum;
  TStaticText* stSAdr;
  TStaticText* stDTime;
  TStaticText* stVer;

  // Components without a shape.
  TPopupMenu* pmFile;
  TMenuItem* miOpenFile;
  TMenuItem* miSavePicture;
  TMenuItem* miSaveWholePicture;
  TMenuItem* N2;
  TMenuItem* miExit;
  TOpenDialog* FOpen;
  TSaveDialog* FSavePicture;
  TTimer* Tmr;
  // Looks every second whether the shown file changed on disk.
  TTimer* tmWatch;

  // Handlers.
  void CreateForm(TObject* sender);
  void FormResize(TObject* sender);
  void FormMove(TObject* sender);
  void FormCloseQuery(TObject* sender, bool& canClose);
  void CloseForm(TObject* sender, TCloseAction& action);
  void TmrTimer(TObject* sender);
  void OpenFileClick(TObject* sender);
  void miExitClick(TObject* sender);
  void sbPrevClick(TObject* sender);
  void rbAZSClick(TObject* sender);
  void GrafShow(TObject* sender);
  void MDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void MUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void ImgMouseMove(TObject* sender, TShiftState shift, int x, int y);
  void ImgMouseLeave(TObject* sender);
  void sbComentClick(TObject* sender);
  // F2: the comment window, with the keyboard in its editor.
  void EditComment();
  // Opens the history window on the shown file's folder.
  void sbHistoryClick(platform::forms::TObject* sender);
  // Opens a dump chosen in the history window, after the pending comment step.
  void OpenFromHistory(const std::string& path);
  void FollowInHistory();
  void sbRefClick(TObject* sender);
  void ZoomChange(TObject* sender);
  void sbShiftScroll(TObject* sender);
  // Files dropped onto either window: the first diagram file among them is opened as the open
  // dialog opens it.
  void FilesDropped(TObject* sender, const std::vector<std::string>& paths);
  // The save-picture commands; the sender's Tag is 0 for the visible plot, 1 for the whole.
  void SavePictureClick(TObject* sender);
  // F5: the shown file read again, after the pending-comment step.
  void ReloadClick(TObject* sender);
  void tmWatchTimer(TObject* sender);
  // Keyboard and wheel, which lead to the same handlers as the mouse.
  void FormKeyDown(TObject* sender, int& key, TShiftState shift);
  void FormMouseWheel(TObject* sender, TShiftState shift, int delta, int x, int y);

  // The pending-comment step: saves an edited comment into the shown file, or asks first when
  // the comment window's "always save" box is off. When the save fails and the caller would
  // replace the text (textWouldBeLost), asks whether to go on without it; gives false when the
  // user chose to stay, and the caller then leaves the shown file as it is. Otherwise gives true.
  bool SaveCommentIfModified(bool textWouldBeLost = true);
  // Writes the comment window's text into the current file; clears the unsaved-changes marker
  // on success, and says why in the comment window on failure.
  bool SaveComment();

  // Puts the diagram window where it and the comment window stand whole side by side, when the
  // screen's work area can hold them, and docks the comment window.
  void PlaceWindows();

  // Read access to the state, for the comment window and for tests.
  const std::string& CurrentFile() const { return FOpen->FileName(); }
  const std::vector<std::string>& FileList() const { return files_.Paths(); }
  int CurrentIndex() const { return files_.Index(); }
  int SegmentCount() const { return segmentCount_; }
  int Zoom() const { return zoom_; }
  bool DepotMode() const { return depotMode_; }
  int GroupSize() const { return groupSize_; }
  int PlotWidth() const { return plotWidth_; }
  const PlotGeometry& Geometry() const { return plot_; }
  int HomeLeft() const { return homeLeft_; }
  bool Dragging() const { return dragging_; }
  const SegmentArrays& Arrays() const { return *arrays_; }
  bool HasReference() const { return reference_ != nullptr; }

private:
  // The designed controls, one step per panel (MFormDefinition.cpp).
  void DefineControls();
  void DefineWindow();
  void DefinePlotPanel();
  void DefineReadoutPanel();
  void DefineToolBar();
  void DefineCursorReadout();
  void DefineSiteModeButtons();
  void DefineFileButtons();
  void DefineCurveButtons();
  void DefineScrollBar();
  void DefinePopupMenu();
  void DefineDialogsAndTimers();
  void ConnectHandlers();
  static WorkSpan WorkArea();
  void OpenFile(const std::string& path, bool listFolder);
  void BuildFileList();
  // Whether a load fills the comment window with the file's comment, or keeps the editor as it
  // is because it holds what was just saved into the file.
  enum class CommentStep { Show, Keep };
  void ShowFile(CommentStep comment = CommentStep::Show);
  bool LoadFile(CommentStep comment = CommentStep::Show);
  // Reads the current file again, keeping zoom and pan.
  void Reload(CommentStep comment = CommentStep::Show);
  // The plot as the window composes it: the grid and every shown curve, over the visible columns
  // or all of them.
  TBitmap PlotPicture(bool whole) const;
  void SavePicture(bool whole);
  void ShowReadouts(const DiagramFile& file, ReadoutStep step);
  void ShowComment(std::span<const std::uint8_t> commentArea);
  void ShowLoadFailure(const std::string& notice);
  void FitPlotWidth();
  // New layer pictures for the state; the caller places them with PanTo.
  void RedrawLayers();
  void MoveLayers(int left);
  PanRange PanRangeNow() const;
  // Puts the moving layers at left, held within their range, with the scroll bar and the cursor
  // read-out in step.
  void PanTo(int left);
  // Draws the layers at another zoom, keeping the plot point at column anchorX of the visible
  // plot where it is.
  void ZoomTo(int zoom, int anchorX);
  // Reads the file at path as the reference; refuses it with a notice over the plot when it
  // cannot be read or has another segment count than the shown file.
  void SetReference(const std::string& path);
  void ClearReference();
  // A notice in a band at the top of the plot, which stays until the next load; an empty one
  // takes it away.
  void ShowPlotNotice(const std::string& notice);
  // Makes arrays the shown ones, with their segment count, and clears the cursor read-out.
  void ShowArrays(std::shared_ptr<const SegmentArrays> arrays);
  // The cursor mark and read-out for column x of the visible plot.
  void ShowCursor(int x);
  // Empties the read-out and hides the mark.
  void ClearCursor();
  // The controls that show one curve: its layer, its value in the cursor read-out and its
  // visibility button.
  struct CurveControls {
    TImage* Layer;
    TStaticText* Value;
    TSpeedButton* Button;
  };
  const CurveControls& ControlsOf(Curve curve) const { return curves_[IndexOf(curve)]; }
  bool AskSaveComment();
  ChangedFileChoice AskOverwriteChanged();
  bool AskLeaveUnsaved();
  SaveTarget CommentTarget() const;
  // Carries a save's outcome into the windows; gives whether the text is in the file.
  bool TakeSaveResult(const CommentSaveResult& result);

  // State; each is set explicitly by the constructor or CreateForm.
  FolderCursor files_;
  int screenWidth_;
  int basePanelWidth_;
  int basePlotWidth_;
  int frameWidth_;
  int plotWidth_;
  int zoom_;
  bool depotMode_;
  bool suppressModeClick_;
  std::shared_ptr<const SegmentArrays> arrays_;  // shared with the plot layers
  std::shared_ptr<const SegmentArrays> reference_;  // another file's arrays shown for comparison
  // The shown file as it was read, which a save checks for changes by other programs.
  std::optional<FileIdentity> loaded_;
  // The current file's stamp when it was last read or written by this program (none when it
  // could not be examined); watching_ is false until the first load.
  std::optional<platform::system::FileStamp> watched_;
  bool watching_;
  int segmentCount_;
  int groupSize_;
  // Stretch, YScale, LeftMargin, PlotRight and BottomMargin, as the grid drawing leaves them.
  PlotGeometry plot_;
  bool dragging_;
  int dragX_;
  std::optional<int> pointerX_;  // over the plot, in the visible plot's columns
  int homeLeft_;
  // The windows show a file's contents, that of the current file: false before the first load
  // and after a failed one.
  bool fileShown_;
  // The save now running was told to write over another program's change.
  bool overwroteTheirs_;
  // The read-out controls, in the order of the read-out list.
  std::vector<TStaticText*> readouts_;
  // The controls of each curve, in drawing order.
  std::array<CurveControls, CurveCount> curves_;
};

extern TMForm* MForm;

}  // namespace dgr
