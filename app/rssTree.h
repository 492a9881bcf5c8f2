#pragma once
// The main window: the feed list, the item tree, the rotation timers and the messenger status.
// Its components come from the form description in stream order; the off-window ones (placed
// beyond the client area) hold state that the handlers read back.
#include "classlib/comctrls/TreeView.h"
#include "classlib/forms/Form.h"

namespace cl {
class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class IXMLNode;
class TImage;
class TLabel;
class TListView;
class TMemo;
class TPageControl;
class TRadioButton;
class TTabSheet;
class TTimer;
class TXMLDocument;
}  // namespace cl

namespace uni {
class TUniLabel;
}  // namespace uni

namespace skin {
class TsSkinManager;
class TsSkinProvider;
}  // namespace skin

namespace app {

class TRSSTreeForm : public cl::TForm {
  CL_CLASS(TRSSTreeForm, cl::TForm)
 public:
  explicit TRSSTreeForm(cl::TComponent* owner);
  ~TRSSTreeForm() override;

  cl::TComboBox* ComboBox1 = nullptr;
  cl::TEdit* Edit2 = nullptr;
  cl::TButton* Button2 = nullptr;
  cl::TButton* Button17 = nullptr;
  cl::TButton* Button18 = nullptr;
  cl::TBitBtn* BitBtn3 = nullptr;
  cl::TBitBtn* BitBtn4 = nullptr;
  cl::TBitBtn* BitBtn1 = nullptr;
  cl::TBitBtn* BitBtn2 = nullptr;
  cl::TBitBtn* BitBtn6 = nullptr;
  cl::TBitBtn* BitBtn5 = nullptr;
  cl::TRadioButton* RadioButton3 = nullptr;
  cl::TRadioButton* RadioButton1 = nullptr;
  cl::TRadioButton* RadioButton2 = nullptr;
  cl::TLabel* Label3 = nullptr;
  cl::TLabel* Label4 = nullptr;
  cl::TLabel* Label8 = nullptr;
  cl::TLabel* Label2 = nullptr;
  cl::TLabel* Label5 = nullptr;
  cl::TComboBox* ComboBox2 = nullptr;
  cl::TLabel* Label6 = nullptr;
  cl::TComboBox* ComboBox3 = nullptr;
  cl::TLabel* Label1 = nullptr;
  cl::TEdit* Edit1 = nullptr;
  cl::TImage* Image1 = nullptr;
  uni::TUniLabel* UniLabel1 = nullptr;
  cl::TTreeView* TreeView1 = nullptr;
  cl::TLabel* lblTitle = nullptr;
  cl::TLabel* lblLink = nullptr;
  cl::TLabel* lblDescription = nullptr;
  cl::TLabel* lblDate = nullptr;
  cl::TLabel* Label7 = nullptr;
  cl::TEdit* Edit3 = nullptr;
  cl::TEdit* Edit4 = nullptr;
  cl::TEdit* Edit5 = nullptr;
  cl::TMemo* Memo1 = nullptr;
  cl::TCheckBox* cbBusy = nullptr;
  cl::TPageControl* PageControl1 = nullptr;
  cl::TTabSheet* TabSheet1 = nullptr;
  cl::TListView* ListView1 = nullptr;
  cl::TButton* Button3 = nullptr;
  cl::TButton* btnAdd = nullptr;
  cl::TButton* Button6 = nullptr;
  cl::TButton* Button7 = nullptr;
  cl::TButton* Button8 = nullptr;
  cl::TButton* Button9 = nullptr;
  cl::TButton* Button10 = nullptr;
  cl::TButton* Button11 = nullptr;
  cl::TButton* Button12 = nullptr;
  cl::TButton* Button13 = nullptr;
  cl::TButton* Button14 = nullptr;
  cl::TButton* Button15 = nullptr;
  cl::TButton* Button16 = nullptr;
  cl::TButton* Button5 = nullptr;
  cl::TButton* Button4 = nullptr;
  cl::TButton* Button1 = nullptr;
  cl::TXMLDocument* XMLDocument1 = nullptr;
  cl::TTimer* Timer2 = nullptr;
  cl::TTimer* Timer3 = nullptr;
  cl::TTimer* Timer4 = nullptr;
  skin::TsSkinManager* sSkinManager1 = nullptr;
  skin::TsSkinProvider* sSkinProvider1 = nullptr;

  // Start-up and shut-down.
  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, cl::TCloseAction& Action);
  void FormDestroy(TObject* Sender);
  void BitBtn3Click(TObject* Sender);
  void BitBtn4Click(TObject* Sender);
  void Image1Click(TObject* Sender);

  // Feed list and loading.
  void Button2Click(TObject* Sender);
  void Button17Click(TObject* Sender);
  void Button18Click(TObject* Sender);
  void LoadFeed();
  void AddItem(cl::IXMLNode* item);
  void ClearTree();
  // The feed list file: read at start-up, written on closing. Saving replaces the file whole or not
  // at all; it answers 0 or the system's error number.
  void LoadFeedList();
  int SaveFeedList();

  // Messenger status.
  void ReadReg(const cl::String& Key, const cl::String& ValueName, cl::String& Value);
  void WritetoReg(const cl::String& Key, const cl::String& ValueName, const cl::String& Value, int Kind);
  void ChangeStatus(const cl::String& Msg, unsigned char Flag);
  void Button5Click(TObject* Sender);
  void Button4Click(TObject* Sender);
  void DetectMessengerVersion();

  // Item display and rotation.
  void TreeView1Change(TObject* Sender, cl::TTreeNode* Node);
  void TreeView1CreateNodeClass(TObject* Sender, cl::TTreeNodeClass& NodeClass);
  void Button9Click(TObject* Sender);
  void Timer4Timer(TObject* Sender);
  void Button8Click(TObject* Sender);
  void Button10Click(TObject* Sender);
  void Button11Click(TObject* Sender);
  void Button12Click(TObject* Sender);
  void Button13Click(TObject* Sender);
  void Button14Click(TObject* Sender);
  void Button15Click(TObject* Sender);
  void Button16Click(TObject* Sender);
  void Timer2Timer(TObject* Sender) { Button10Click(Sender); }
  void Timer3Timer(TObject* Sender) { Button11Click(Sender); }
  void BitBtn5Click(TObject* Sender) { Button10Click(Sender); }
  void BitBtn6Click(TObject* Sender) { Button11Click(Sender); }
  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  void RadioButton1Click(TObject* Sender);
  void RadioButton2Click(TObject* Sender);
  void RadioButton3Click(TObject* Sender);
  void Edit3Change(TObject* Sender);
  void ComboBox2Change(TObject* Sender);
  void UniLabel1Click(TObject* Sender);
  void Button1Click(TObject*) {}

 private:
  void ComposeStatus();
  // The rotation length in Edit1, or nothing when it holds no integer.
  bool RotationLength(int& n);

  cl::TComponent* FTrayIcon = nullptr;
};

extern TRSSTreeForm* RSSTreeForm;

// The one sentence that tells the user the feed list was not saved (error: the system's number).
cl::String FeedListNotSavedText(int error);
// The display has gone and nothing can be shown: the main window's feed list is saved all the
// same, and a failure is told on standard error.
void SaveFeedListWithoutScreen();

}  // namespace app
