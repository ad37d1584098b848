#pragma once
// A stored script in the stored-script list; its button deletes the script after a confirm.

#include "kx/view/ui/film/FilmScriptRow.h"

class UIFilmManagementScriptList : public FilmScriptRow {
 protected:
  void okHandler() override;

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
