// COleDataSource: data offered to other programs through OLE (drag and drop), as an
// IDataObject built from cached global memory blocks.
//
// The data object is a COM object of its own that holds the cache; the COleDataSource keeps
// one reference, so a drop target that holds on to the data object after the source object
// is gone still reads valid data.
#pragma once
#include "MessageMap.h"
#include <ole2.h>

// The effect of a drag: DROPEFFECT_COPY, _MOVE, _LINK or _NONE.
typedef DWORD DROPEFFECT;

class FW_API COleDataSource : public CCmdTarget {
  DECLARE_DYNAMIC(COleDataSource)
 public:
  COleDataSource();
  ~COleDataSource() override;
  COleDataSource(const COleDataSource&) = delete;
  COleDataSource& operator=(const COleDataSource&) = delete;

  // Offers hGlobal under cfFormat (TYMED_HGLOBAL, DVASPECT_CONTENT unless lpFormatEtc says
  // otherwise). The source takes ownership of the block; an earlier block for the same
  // format and aspect is freed and replaced.
  void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = nullptr);
  // Frees every cached block.
  void Empty();
  // Runs the modal OLE drag loop with this data; returns the effect the drop target chose
  // (DROPEFFECT_NONE when the drag was cancelled or nobody accepted it).
  DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                        LPCRECT lpRectStartDrag = nullptr);
  // The data object, with a reference added when bAddRef is TRUE.
  IDataObject* GetDataObject(BOOL bAddRef = TRUE);
  // Puts the data object on the clipboard (the clipboard takes its own reference).
  BOOL SetClipboard();

 protected:
  IDataObject* m_pDataObject;  // our data object; one reference held
};
