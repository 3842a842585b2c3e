// The diagram window as designed: every control with its place, texts, look, initial state and
// handlers, created in the designed order (a later sibling lies above an earlier one).
//
//   Control makers    the looks several controls share (read-out fields, group panels, layers)
//   CurveDesigns      what the window shows of each curve
//   DefineControls    the window, then one step per panel in the designed order: plot, read-outs,
//                     tool bar, scroll bar, the components without a shape, and the handlers

#include <array>
#include <string>
#include <vector>

#include "Version.h"
#include "app/Glyphs.h"
#include "app/MForm.h"
#include "platform/forms/ControlDefinition.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Paths.h"
#include "platform/system/Translation.h"
#include "view/DesignSizes.h"
#include "platform/system/Translation.h"

namespace dgr {

using platform::forms::Find;
using platform::forms::Place;
using platform::forms::TBevel;
using platform::forms::TCloseAction;
using platform::forms::TComboBox;
using platform::forms::TComponent;
using platform::forms::TControl;
using platform::forms::TImage;
using platform::forms::TLabel;
using platform::forms::TMenuItem;
using platform::forms::TMouseButton;
using platform::forms::TObject;
using platform::forms::TOpenDialog;
using platform::forms::TPanel;
using platform::forms::TPopupMenu;
using platform::forms::TRadioButton;
using platform::forms::TSaveDialog;
using platform::forms::TScrollBar;
using platform::forms::TShiftState;
using platform::forms::TSpeedButton;
using platform::forms::TStaticText;
using platform::forms::TTimer;
using platform::forms::TWinControl;
using platform::forms::SetFont;
using platform::forms::ShowHintText;
using platform::forms::ofEnableSizing;
using platform::forms::ofFileMustExist;
using platform::forms::ofHideReadOnly;
using platform::forms::ofReadOnly;
using enum platform::forms::TAlign;
using enum platform::forms::TAlignment;
using enum platform::forms::TBevelCut;
using enum platform::forms::TBevelShape;
using enum platform::forms::TComboBoxStyle;
using enum platform::forms::TCursor;
using enum platform::forms::TFormBorderStyle;
using enum platform::forms::TMenuAutoFlag;
using enum platform::forms::TPosition;
using enum platform::forms::TScrollBarKind;
using enum platform::forms::TStaticBorderStyle;
using platform::graphics::TColor;
using platform::graphics::clBlack;
using platform::graphics::clBtnFace;
using platform::graphics::clInfoBk;
using platform::graphics::clNavy;
using platform::graphics::clRed;
using platform::graphics::clWindowText;
using platform::system::ExtractFilePath;
using platform::system::ParamStr;
using platform::system::Tr;
using platform::system::TrFormat;
using platform::system::TrMark;

namespace {

// Between the failure notice and the edges of the plot.
constexpr int NoticeMargin = 8;

// Bold 11 px navy, the look of every caption beside a read-out.
void NavyCaptionFont(TControl* control) { SetFont(control, 11, true, clNavy); }

// A read-out field: right-aligned, sunken, on the tooltip colour, bold 13 px.
TStaticText* ReadoutField(TComponent* owner, TWinControl* parent, const char* name, int left, int top,
                          int width, int height) {
  // Every read-out value field is placed first and then styled, so a caller can still change any
  // of these settings afterwards, as CursorField does with the font colour.
  auto* field = Place<TStaticText>(owner, parent, name, left, top, width, height);
  field->SetAlignment(taRightJustify);
  field->SetBorderStyle(sbsSunken);
  field->SetColor(clInfoBk);
  SetFont(field, 13, true);
  return field;
}

// The caption beside a read-out field. The caller passes the caption already translated, and it
// gets the shared navy caption font.
TLabel* ReadoutLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption,
                     int left, int top, int width, int height) {
  auto* label = Place<TLabel>(owner, parent, name, left, top, width, height);
  label->SetCaption(caption);
  NavyCaptionFont(label);
  return label;
}

// A tool-bar group panel: raised inner bevel inside a lowered outer one.
TPanel* GroupPanel(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                   int height) {
  auto* panel = Place<TPanel>(owner, parent, name, left, top, width, height);
  panel->SetBevelInner(bvRaised);
  panel->SetBevelOuter(bvLowered);
  return panel;
}

// The visibility button of the curve drawn index-th, tagged with index; key index + 1 clicks it.
TSpeedButton* VisibilityButton(TComponent* owner, TWinControl* parent, const char* name, int left, int index) {
  // Width 22 and height 14 at top 13 put the button just below its curve's swatch, which spans
  // rows 4 to 12 at the same left.
  auto* button = Place<TSpeedButton>(owner, parent, name, left, 13, 22, 14);
  ShowHintText(button, TrFormat("Видимость ({})", index + 1).c_str());
  // Each visibility button gets a group index of its own, 1 to CurveCount, so no two of them share
  // a group; AllowAllUp lets that lone button be up.
  button->SetGroupIndex(index + 1);
  button->SetAllowAllUp(true);
  // Every button starts down, the same state for each curve.
  button->SetDown(true);
  // The tag carries the curve's drawing index to GrafShow, the one click handler that all
  // visibility buttons share.
  button->SetTag(index);
  return button;
}

// A small panel filled with a curve's colour, 23 px wide against the button's 22, at the same left
// as that curve's visibility button.
TPanel* Swatch(TComponent* owner, TWinControl* parent, const char* name, int left, TColor color) {
  auto* swatch = Place<TPanel>(owner, parent, name, left, 4, 23, 8);
  swatch->SetColor(color);
  swatch->SetBevelOuter(bvLowered);
  return swatch;
}

// A value field of the cursor read-out; top 5 and height 19 fit inside the 31 px group panel. Only
// the hint and font colour differ from a plain read-out field, and the colour is set after
// ReadoutField has applied its bold 13 px font.
TStaticText* CursorField(TComponent* owner, TWinControl* parent, const char* name, int left, int width,
                         const char* hint, TColor fontColor) {
  auto* field = ReadoutField(owner, parent, name, left, 5, width, 19);
  field->Font()->SetColor(fontColor);
  ShowHintText(field, hint);
  return field;
}

// Every plot layer gets the same rectangle, inset DesignLayerLeft from both the left and the top
// of its parent, so layers stacked in creation order coincide; transparent ones let the layers
// beneath show through.
TImage* PlotLayer(TComponent* owner, TWinControl* parent, const char* name, bool transparent) {
  auto* layer = Place<TImage>(owner, parent, name, DesignLayerLeft, DesignLayerLeft, DesignPlotWidth,
                             DesignLayerHeight);
  layer->SetTransparent(transparent);
  layer->SetCursor(crCross);
  return layer;
}

// A field of the header line at the foot of the read-out panel: centred text on the button-face
// colour, unlike the read-outs' right-aligned text on the tooltip colour.
TStaticText* HeaderField(TComponent* owner, TWinControl* parent, const char* name, int left, int width) {
  auto* field = Place<TStaticText>(owner, parent, name, left, 1, width, 19);
  field->SetAlignment(taCenter);
  field->SetBorderStyle(sbsSunken);
  field->SetColor(clBtnFace);
  SetFont(field, 13, true);
  return field;
}

// What the window shows of each curve, by curve: its layer, its value in the cursor read-out
// (with where it stands and its hint), its visibility button and its swatch, each as a field of
// the form and by its designed name.
struct CurveDesign {
  // These are pointers to members of TMForm, so one table can both create each control and store
  // it in the form's own named field through this->*.
  TImage* TMForm::*Layer;
  const char* LayerName;
  TStaticText* TMForm::*Value;
  const char* ValueName;
  // The left edge within the cursor read-out group. On screen the fields are not in drawing order:
  // code at 140, fuel at 191, air at 242, each 45 wide.
  int ValueLeft;
  const char* ValueHint;
  TSpeedButton* TMForm::*Button;
  const char* ButtonName;
  TPanel* TMForm::*Swatch;
  const char* SwatchName;
};

// The rows are in drawing order: row i matches curves_[i], the visibility button tagged i and the
// i-th layer above the grid. More rows than CurveCount fail to compile.
constexpr std::array<CurveDesign, CurveCount> CurveDesigns{{
    {&TMForm::imCode, "imCode", &TMForm::stSVal, "stSVal", 140, TrMark("Код с датчика"), &TMForm::SpeedButton2, "SpeedButton2",
     &TMForm::Panel5, "Panel5"},
    {&TMForm::imAir, "imAir", &TMForm::stAVal, "stAVal", 242, TrMark("Код воздуха"), &TMForm::SpeedButton3, "SpeedButton3",
     &TMForm::Panel6, "Panel6"},
    {&TMForm::imFuel, "imFuel", &TMForm::stFVal, "stFVal", 191, TrMark("Код топлива"), &TMForm::SpeedButton4, "SpeedButton4",
     &TMForm::Panel7, "Panel7"},
}};

// The visibility buttons, and the swatches under them, stand side by side in drawing order.
constexpr int VisibilityLeft(std::size_t index) { return 3 + 24 * int(index); }

}  // namespace

// Panels are created in the designed order because later siblings lie above earlier ones. The
// lookup tables are filled only after every panel exists: readouts_ finds each read-out's control
// by name, and curves_ reads the fields that the plot panel, cursor read-out and curve buttons
// have just set. ConnectHandlers comes last because it uses those controls, curves_ included.
void TMForm::DefineControls() {
  DefineWindow();
  DefinePlotPanel();
  DefineReadoutPanel();
  DefineToolBar();
  DefineScrollBar();
  DefinePopupMenu();
  DefineDialogsAndTimers();
  SetAutoSize(true);
  SetVisible(true);
  // Find looks controls up by name, so every control named in Readouts() must be among those
  // created above.
  for (const Readout& readout : Readouts()) readouts_.push_back(Find<TStaticText>(this, readout.Control));
  for (std::size_t i = 0; i < CurveCount; ++i)
    curves_[i] = {this->*CurveDesigns[i].Layer, this->*CurveDesigns[i].Value, this->*CurveDesigns[i].Button};
  ConnectHandlers();
}

void TMForm::DefineWindow() {
  SetName("MForm");
  SetCaption(Tr(DiagramCaptionBase));
  SetBorderStyle(bsSingle);
  SetPosition(poDesktopCenter);
  // The zero width and height given here do not last, because the client size set just after
  // decides the window's size.
  SetBounds(DesignWindowLeft, 119, 0, 0);
  SetClientWidth(711);
  SetClientHeight(498);
  SetColor(clBtnFace);
  Font()->SetHeight(11);
  SetIcon(DiagramIcon());
  SetShowHint(false);
}

// The plot panel and its layers, bottom to top: grid, the curves, the reference, the cursor mark,
// the failure notice and the blank layer that takes the mouse.
void TMForm::DefinePlotPanel() {
  // Top 34 lies just under the 33 px tool bar. Height 316 ends the panel at 350, where the
  // scroll-bar panel begins.
  pGraf = Place<TPanel>(this, this, "pGraf", 4, 34, DesignPanelWidth, 316);
  pGraf->SetBevelOuter(bvLowered);
  pGraf->SetBorderWidth(1);
  imGrid = PlotLayer(this, pGraf, "imGrid", false);
  // The curve layers are stacked in CurveDesigns order over the opaque grid, so the last row's
  // curve lies on top.
  for (const CurveDesign& design : CurveDesigns) this->*design.Layer = PlotLayer(this, pGraf, design.LayerName, true);
  imRef = PlotLayer(this, pGraf, "imRef", true);
  // A one-pixel-wide black line of layer height at the layers' left edge, hidden at start.
  pMark = Place<TPanel>(this, pGraf, "pMark", DesignLayerLeft, DesignLayerLeft, 1, DesignLayerHeight);
  pMark->SetBevelOuter(bvNone);
  pMark->SetCaption("");
  pMark->SetColor(clBlack);
  pMark->SetVisible(false);
  // The notice is inset NoticeMargin on all four sides of the layer rectangle, so it is
  // DesignPlotWidth − 16 wide and DesignLayerHeight − 16 high.
  stNotice = Place<TStaticText>(this, pGraf, "stNotice", DesignLayerLeft + NoticeMargin, DesignLayerLeft + NoticeMargin,
                                DesignPlotWidth - 2 * NoticeMargin, DesignLayerHeight - 2 * NoticeMargin);
  stNotice->SetColor(clBtnFace);
  SetFont(stNotice, 13, true, clRed);
  stNotice->SetVisible(false);
  // Created last, so it lies above every other layer and the notice. Because it is aligned to the
  // whole client area of pGraf, it catches the pointer anywhere in the panel, and it alone gets
  // the mouse handlers.
  imBlank = PlotLayer(this, pGraf, "imBlank", true);
  imBlank->SetAlign(alClient);
}

// The read-out panel under the plot: the file's values with their captions, and the header line.
void TMForm::DefineReadoutPanel() {
  // The plot panel ends at 350 and the 23 px scroll-bar panel follows, so this panel's top 373
  // plus height 125 ends at 498, the client height.
  pDat = Place<TPanel>(this, this, "pDat", 0, 373, 711, 125);
  pDat->SetBevelOuter(bvNone);
  Label1 = ReadoutLabel(this, pDat, "Label1", Tr("ТОПЛИВО"), 1, 9, 62, 13);
  Label2 = ReadoutLabel(this, pDat, "Label2", Tr("ВОДА"), 505, 9, 36, 13);
  Label3 = ReadoutLabel(this, pDat, "Label3", Tr("СЕГМЕНТ"), 17, 33, 59, 13);
  Label4 = ReadoutLabel(this, pDat, "Label4", Tr("ТАНГЕНС"), 17, 57, 58, 13);
  Label5 = ReadoutLabel(this, pDat, "Label5", Tr("ДОБАВКА"), 17, 81, 60, 13);
  Label6 = ReadoutLabel(this, pDat, "Label6", Tr("СЕГМЕНТ"), 521, 33, 59, 13);
  Label7 = ReadoutLabel(this, pDat, "Label7", Tr("ВОЗДУХ"), 337, 33, 53, 13);
  Label9 = ReadoutLabel(this, pDat, "Label9", Tr("ПЕРЕХОД"), 337, 57, 61, 13);
  Label10 = ReadoutLabel(this, pDat, "Label10", Tr("ШКАЛА"), 185, 33, 44, 13);
  Label11 = ReadoutLabel(this, pDat, "Label11", Tr("ШУМ"), 185, 57, 30, 13);
  Label12 = ReadoutLabel(this, pDat, "Label12", Tr("ДЕЛЬТА"), 185, 81, 52, 13);
  // A vertical line at left 489 that separates the fields from 505 onward from those to its left.
  Bevel1 = Place<TBevel>(this, pDat, "Bevel1", 489, 15, 4, 73);
  Bevel1->SetShape(bsLeftLine);
  Label8 = ReadoutLabel(this, pDat, "Label8", Tr("ПОПРАВКА"), 326, 9, 68, 13);
  stFLvl = ReadoutField(this, pDat, "stFLvl", 73, 7, 89, 17);
  stWLvl = ReadoutField(this, pDat, "stWLvl", 577, 7, 89, 17);
  stCFsn = ReadoutField(this, pDat, "stCFsn", 89, 31, 73, 17);
  stFtg = ReadoutField(this, pDat, "stFtg", 89, 55, 73, 17);
  stFadd = ReadoutField(this, pDat, "stFadd", 89, 79, 73, 17);
  stAFnd = ReadoutField(this, pDat, "stAFnd", 401, 31, 73, 17);
  stFADif = ReadoutField(this, pDat, "stFADif", 241, 31, 73, 17);
  stRng = ReadoutField(this, pDat, "stRng", 401, 55, 73, 17);
  stWsn = ReadoutField(this, pDat, "stWsn", 593, 31, 73, 17);
  stShum = ReadoutField(this, pDat, "stShum", 241, 55, 73, 17);
  stDelta = ReadoutField(this, pDat, "stDelta", 241, 79, 73, 17);
  stFnd = ReadoutField(this, pDat, "stFnd", 401, 7, 73, 17);

  // Aligned to the bottom of pDat: top 104 plus height 21 equals pDat's height of 125.
  Panel9 = Place<TPanel>(this, pDat, "Panel9", 0, 104, 711, 21);
  Panel9->SetAlign(alBottom);
  Panel9->SetAutoSize(true);
  SetFont(Panel9, 13, true);
  // The header fields by left edge and extent: stVer 1–161, stSegNum 169–329, stSAdr 362–482,
  // stDTime 490–705.
  stSegNum = HeaderField(this, Panel9, "stSegNum", 169, 160);
  stSAdr = HeaderField(this, Panel9, "stSAdr", 362, 120);
  stDTime = HeaderField(this, Panel9, "stDTime", 490, 215);
  stVer = HeaderField(this, Panel9, "stVer", 1, 160);
  stVer->SetHint(Tr("Версия датчика"));

  // Placed in the row of the first-line read-outs and hidden at start.
  stRFLvl = ReadoutField(this, pDat, "stRFLvl", 185, 7, 89, 17);
  ShowHintText(stRFLvl, Tr("Топливо без поправки"));
  stRFLvl->SetVisible(false);
  stLX = ReadoutField(this, pDat, "stLX", 504, 79, 193, 17);
  LabelRef = ReadoutLabel(this, pDat, "LabelRef", Tr("ЭТАЛОН"), 505, 57, 56, 13);
  // Written in the reference curve's colour. It and its caption are hidden at start, and sbRef
  // also starts disabled.
  stRVal = ReadoutField(this, pDat, "stRVal", 577, 55, 89, 17);
  stRVal->Font()->SetColor(ReferenceCurve.Color);
  ShowHintText(stRVal, Tr("Код эталона под указателем (разница: показанный файл минус эталон)"));
  LabelRef->SetVisible(false);
  stRVal->SetVisible(false);
}

// The tool bar over the plot, its groups in the designed order.
void TMForm::DefineToolBar() {
  // Autosized, so its size follows the groups placed in it.
  Panel2 = Place<TPanel>(this, this, "Panel2", 0, 0, 706, 33);
  Panel2->SetAutoSize(true);
  DefineCursorReadout();
  DefineSiteModeButtons();
  DefineFileButtons();
  DefineCurveButtons();
}

// The cursor read-out: the segment under the pointer and each curve's value there.
void TMForm::DefineCursorReadout() {
  // Placed right of the curve buttons: Panel8 spans 336 to 413, and this group spans 413 to 705.
  Panel3 = GroupPanel(this, Panel2, "Panel3", 413, 1, 292, 31);
  StaticText1 = Place<TStaticText>(this, Panel3, "StaticText1", 1, 8, 73, 15);
  StaticText1->SetCaption(Tr("СЕГМЕНТ :"));
  StaticText1->SetAlignment(taRightJustify);
  StaticText1->SetColor(clBtnFace);
  NavyCaptionFont(StaticText1);
  stSeg = CursorField(this, Panel3, "stSeg", 76, 53, Tr("Номер сегмента"), clWindowText);
  // Each design is looked up by the curve's id rather than by loop position, so every value field
  // gets its own curve's colour.
  for (const CurveTraits& curve : Curves) {
    const CurveDesign& design = CurveDesigns[IndexOf(curve.Id)];
    this->*design.Value = CursorField(this, Panel3, design.ValueName, design.ValueLeft, 45, Tr(design.ValueHint), curve.Color);
  }
}

// Two radio buttons placed directly on the tool bar. rbAZS is checked at start, and both report to
// the shared rbAZSClick.
void TMForm::DefineSiteModeButtons() {
  rbAZS = Place<TRadioButton>(this, Panel2, "rbAZS", 241, 8, 41, 17);
  rbAZS->SetCaption(Tr("АЗС"));
  rbAZS->SetAlignment(taLeftJustify);
  SetFont(rbAZS, 11, true);
  rbAZS->SetChecked(true);
  rbNB = Place<TRadioButton>(this, Panel2, "rbNB", 293, 8, 40, 17);
  rbNB->SetCaption(Tr("НБ"));
  rbNB->SetAlignment(taRightJustify);
  SetFont(rbNB, 11, true);
}

// Open, previous, next, comment, reference, save picture and the zoom list.
void TMForm::DefineFileButtons() {
  Panel4 = GroupPanel(this, Panel2, "Panel4", 1, 1, 232, 31);
  // Aligned left, so it sits at the start of the tool bar whatever its designed left.
  Panel4->SetAlign(alLeft);
  // The program's version, shown over the gaps between the file buttons.
  ShowHintText(Panel4, TrFormat("dgrview, версия {}", dgr::Version).c_str());
  sbFOpen = Place<TSpeedButton>(this, Panel4, "sbFOpen", 4, 4, 31, 22);
  ShowHintText(sbFOpen, Tr("Открыть файл (Ctrl+O)"));
  sbFOpen->SetFlat(true);
  sbFOpen->SetGlyph(OpenFileGlyph());
  sbFOpen->SetSpacing(0);
  sbPrev = Place<TSpeedButton>(this, Panel4, "sbPrev", 37, 4, 23, 22);
  sbPrev->SetCaption("<<");
  ShowHintText(sbPrev, Tr("Предидущий (Left, Page Up)"));
  sbPrev->SetFlat(true);
  SetFont(sbPrev, 13, true);
  // Both step buttons start disabled; BuildFileList enables them once the folder list is not
  // empty.
  sbPrev->SetEnabled(false);
  // sbPrevClick reads this tag to choose the step. Tag 0 here means backwards, so Step(-1);
  // sbNext's tag 1 gives Step(1).
  sbPrev->SetTag(0);
  sbNext = Place<TSpeedButton>(this, Panel4, "sbNext", 60, 4, 23, 22);
  sbNext->SetCaption(">>");
  ShowHintText(sbNext, Tr("Следующий (Right, Page Down)"));
  sbNext->SetFlat(true);
  SetFont(sbNext, 13, true);
  sbNext->SetEnabled(false);
  sbNext->SetTag(1);
  sbComent = Place<TSpeedButton>(this, Panel4, "sbComent", 85, 4, 23, 22);
  ShowHintText(sbComent, Tr("Коментарии (F2: писать коментарий)"));
  sbComent->SetFlat(true);
  sbComent->SetGlyph(CommentGlyph());
  // A non-zero group index with AllowAllUp lets this button stay down or come up on its own; sbRef
  // does the same with group 2.
  sbComent->SetGroupIndex(1);
  sbComent->SetAllowAllUp(true);
  sbRef = Place<TSpeedButton>(this, Panel4, "sbRef", 108, 4, 23, 22);
  ShowHintText(sbRef, Tr("Сравнить с эталоном: другим файлом того же числа сегментов (Ctrl+R)"));
  sbRef->SetFlat(true);
  sbRef->SetGlyph(ReferenceGlyph());
  sbRef->SetGroupIndex(2);
  sbRef->SetAllowAllUp(true);
  // Starts disabled, as sbHistory does.
  sbRef->SetEnabled(false);
  sbSavePicture = Place<TSpeedButton>(this, Panel4, "sbSavePicture", 131, 4, 23, 22);
  ShowHintText(sbSavePicture, Tr("Сохранить рисунок (видимую часть, Ctrl+P; весь: Ctrl+Shift+P)"));
  sbSavePicture->SetFlat(true);
  sbSavePicture->SetGlyph(SavePictureGlyph());
  // Tag 0 matches miSavePicture, because the button and both save items share SavePictureClick;
  // miSaveWholePicture differs from them only by tag 1.
  sbSavePicture->SetTag(0);
  sbHistory = Place<TSpeedButton>(this, Panel4, "sbHistory", 154, 4, 23, 22);
  ShowHintText(sbHistory, Tr("История: все дампы этого датчика в папке (Ctrl+H)"));
  sbHistory->SetFlat(true);
  sbHistory->SetGlyph(HistoryGlyph());
  sbHistory->SetEnabled(false);
  cbZoom = Place<TComboBox>(this, Panel4, "cbZoom", 180, 3, 50, 24);
  ShowHintText(cbZoom, Tr("Масштаб (+, -); \"всё\": весь файл в окне"));
  // A drop-down list accepts only its items, never typed text.
  cbZoom->SetStyle(csDropDownList);
  SetFont(cbZoom, 13, true);
  cbZoom->SetItemHeight(16);
  // The items in the order of ZoomFactor; the last shows the whole file.
  cbZoom->SetItems({Tr("х1"), Tr("х2"), Tr("х4"), Tr("всё")});
  // The window opens with the first item selected.
  cbZoom->SetItemIndex(0);
}

// A visibility button with the curve's colour under it for each curve.
void TMForm::DefineCurveButtons() {
  // Width 77 holds three 22 px buttons at lefts 3, 27 and 51, the last ending at 73.
  Panel8 = GroupPanel(this, Panel2, "Panel8", 336, 1, 77, 31);
  for (std::size_t i = 0; i < CurveCount; ++i)
    this->*CurveDesigns[i].Button = VisibilityButton(this, Panel8, CurveDesigns[i].ButtonName, VisibilityLeft(i), int(i));
  // Swatches are placed after all the buttons. Curves[i] must be the curve of CurveDesigns[i] for
  // each swatch to get its own button's colour.
  for (std::size_t i = 0; i < CurveCount; ++i)
    this->*CurveDesigns[i].Swatch = Swatch(this, Panel8, CurveDesigns[i].SwatchName, VisibilityLeft(i), Curves[i].Color);
}

// The scroll bar under the plot, shown only while zoomed.
void TMForm::DefineScrollBar() {
  // Top 350 puts this panel between the plot panel and the read-out panel.
  pShift = Place<TPanel>(this, this, "pShift", 0, 350, 711, 23);
  pShift->SetBevelOuter(bvNone);
  sbShift = Place<TScrollBar>(this, pShift, "sbShift", 4, 2, 703, 15);
  sbShift->SetKind(sbHorizontal);
  // Positions are the layers' offset from home in pixels; the thumb is the visible plot.
  sbShift->SetParams(0, 0, 0);
  sbShift->SetPageSize(DesignPlotWidth);
  // One arrow click moves 16 px, and a page click moves one whole plot width, the same as the
  // thumb's size.
  sbShift->SetSmallChange(16);
  sbShift->SetLargeChange(DesignPlotWidth);
  // Hidden at start, together with the x1 zoom selected in cbZoom.
  pShift->SetVisible(false);
}

void TMForm::DefinePopupMenu() {
  // The menu and each of its items are created with the form as owner.
  pmFile = new TPopupMenu(this);
  pmFile->SetName("pmFile");
  pmFile->SetAutoHotkeys(maManual);
  miOpenFile = new TMenuItem(this);
  miOpenFile->SetName("miOpenFile");
  miOpenFile->SetCaption(Tr("Открыть файл"));
  miSavePicture = new TMenuItem(this);
  miSavePicture->SetName("miSavePicture");
  miSavePicture->SetCaption(Tr("Сохранить рисунок"));
  miSavePicture->SetTag(0);
  miSaveWholePicture = new TMenuItem(this);
  miSaveWholePicture->SetName("miSaveWholePicture");
  miSaveWholePicture->SetCaption(Tr("Сохранить весь рисунок"));
  miSaveWholePicture->SetTag(1);
  N2 = new TMenuItem(this);
  N2->SetName("N2");
  // A caption of "-" shows as a separator line between the save items and the exit item.
  N2->SetCaption("-");
  miExit = new TMenuItem(this);
  miExit->SetName("miExit");
  miExit->SetCaption(Tr("Выход из программы"));
  // The items are added in the order they appear in the menu.
  pmFile->Add(miOpenFile);
  pmFile->Add(miSavePicture);
  pmFile->Add(miSaveWholePicture);
  pmFile->Add(N2);
  pmFile->Add(miExit);
}

void TMForm::DefineDialogsAndTimers() {
  FOpen = new TOpenDialog(this);
  FOpen->SetName("FOpen");
  FOpen->SetFilter(Tr("Diagr.Files(*.dgr)|*.dgr"));
  // The open dialog starts in the folder of ParamStr(0), the running program's own path; FRef is
  // given no start folder.
  FOpen->SetInitialDir(ExtractFilePath(ParamStr(0)));
  // Only existing files can be chosen, and the read-only check box is hidden.
  FOpen->SetOptions(ofReadOnly | ofHideReadOnly | ofFileMustExist | ofEnableSizing);

  FRef = new TOpenDialog(this);
  FRef->SetName("FRef");
  FRef->SetTitle(Tr("Эталон для сравнения"));
  FRef->SetFilter(Tr("Diagr.Files(*.dgr)|*.dgr"));
  FRef->SetOptions(ofReadOnly | ofHideReadOnly | ofFileMustExist | ofEnableSizing);
  FSavePicture = new TSaveDialog(this);
  FSavePicture->SetName("FSavePicture");
  FSavePicture->SetTitle(Tr("Сохранить рисунок"));
  FSavePicture->SetFilter(Tr("Рисунок PNG (*.png)|*.png"));
  // A name typed without an extension gets ".png".
  FSavePicture->SetDefaultExt("png");

  Tmr = new TTimer(this);
  Tmr->SetName("Tmr");
  // Starts stopped, with a 200 ms interval.
  Tmr->SetEnabled(false);
  Tmr->SetInterval(200);

  tmWatch = new TTimer(this);
  tmWatch->SetName("tmWatch");
  // Left enabled with a one-second interval. tmWatchTimer runs every second but returns at once
  // unless watching_ is set, a file is shown and the comment is unmodified; it reloads only when
  // the file's stamp differs from watched_.
  tmWatch->SetInterval(1000);
}

// Handlers are bound as lambdas over this. Where several controls share one handler, only the
// sender tells them apart.
void TMForm::ConnectHandlers() {
  OnCreate = [this](TObject* s) { CreateForm(s); };
  OnResize = [this](TObject* s) { FormResize(s); };
  OnMove = [this](TObject* s) { FormMove(s); };
  OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
  OnClose = [this](TObject* s, TCloseAction& action) { CloseForm(s, action); };
  OnKeyDown = [this](TObject* s, int& key, TShiftState shift) { FormKeyDown(s, key, shift); };
  OnMouseWheel = [this](TObject* s, TShiftState shift, int delta, int x, int y) { FormMouseWheel(s, shift, delta, x, y); };
  OnDropFiles = [this](TObject* s, const std::vector<std::string>& paths) { FilesDropped(s, paths); };
  Tmr->OnTimer = [this](TObject* s) { TmrTimer(s); };
  tmWatch->OnTimer = [this](TObject* s) { tmWatchTimer(s); };
  sbFOpen->OnClick = [this](TObject* s) { OpenFileClick(s); };
  miOpenFile->OnClick = [this](TObject* s) { OpenFileClick(s); };
  miExit->OnClick = [this](TObject* s) { miExitClick(s); };
  sbSavePicture->OnClick = [this](TObject* s) { SavePictureClick(s); };
  sbHistory->OnClick = [this](TObject* s) { sbHistoryClick(s); };
  miSavePicture->OnClick = [this](TObject* s) { SavePictureClick(s); };
  miSaveWholePicture->OnClick = [this](TObject* s) { SavePictureClick(s); };
  // Both step buttons call sbPrevClick, which tells them apart by the sender's tag set in
  // DefineFileButtons.
  sbPrev->OnClick = [this](TObject* s) { sbPrevClick(s); };
  sbNext->OnClick = [this](TObject* s) { sbPrevClick(s); };
  rbAZS->OnClick = [this](TObject* s) { rbAZSClick(s); };
  rbNB->OnClick = [this](TObject* s) { rbAZSClick(s); };
  // Runs over curves_, so DefineControls must have filled it first; every visibility button calls
  // GrafShow.
  for (const CurveControls& curve : curves_) curve.Button->OnClick = [this](TObject* s) { GrafShow(s); };
  // Only imBlank gets mouse handlers, since it is the top layer.
  imBlank->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { MDown(s, b, sh, x, y); };
  imBlank->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { ImgMouseMove(s, sh, x, y); };
  imBlank->OnMouseLeave = [this](TObject* s) { ImgMouseLeave(s); };
  imBlank->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { MUp(s, b, sh, x, y); };
  sbComent->OnClick = [this](TObject* s) { sbComentClick(s); };
  sbRef->OnClick = [this](TObject* s) { sbRefClick(s); };
  cbZoom->OnChange = [this](TObject* s) { ZoomChange(s); };
  sbShift->OnScroll = [this](TObject* s) { sbShiftScroll(s); };
}

}  // namespace dgr
