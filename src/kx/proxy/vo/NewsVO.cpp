/*
 * Ties each news field's text name to its member; the static table lives until the program ends.
 */
#include "kx/proxy/vo/NewsVO.h"

const rt::FieldTable<NewsVO>& NewsVO::fields() {
  static const rt::FieldTable<NewsVO> table{
      {"news_sn", &NewsVO::news_sn},       {"news_id", &NewsVO::news_id},     {"add_time", &NewsVO::add_time},
      {"start_time", &NewsVO::start_time}, {"stop_time", &NewsVO::stop_time}, {"param", &NewsVO::param},
  };
  return table;
}
