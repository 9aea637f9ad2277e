#include "data/Articles.h"

#include "data/ReferenceStore.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {

std::string DefaultArticleCaption() { return Gbk("算命"); }

Article LoadArticle(std::string_view code) {
  ReferenceStore store(ConnectionStringFor(kBirthDb));
  store.Open("select Tite,content from Noter where Cid = " + QuotedSql(code));
  if (store.IsEmpty()) return {DefaultArticleCaption(), {}};
  return {Trim(store.FieldText("Tite")), Trim(store.FieldText("content"))};
}

}  // namespace zorvan
