// _AFX_CHECKLIST_STATE: the check images shared by every check list box of the process.
//
// The images come from bitmap AFX_IDB_CHECKLISTBOX_95, found through the framework's
// resource search (so a host or an extension module can carry its own): three images of
// equal width side by side, for unchecked, checked and indeterminate. A check list box
// module keeps one object in a CProcessLocalObject and makes it at its first drawing or
// measuring; the bitmap is deleted with the object.
#pragma once
#include "CNoTrackObject.h"
#include "Geometry.h"
#include "FwResourceIds.h"

class FW_API _AFX_CHECKLIST_STATE : public CNoTrackObject {
 public:
  _AFX_CHECKLIST_STATE();            // loads the strip; a missing bitmap leaves it null, size 0 x 0
  ~_AFX_CHECKLIST_STATE() override;  // deletes the strip

  HBITMAP m_hbitmapCheck = nullptr;  // the strip of three images, owned
  CSize m_sizeCheck;                 // one image: a third of the strip's width, its height
};
