/*
 * Builds one guide step, resolving its instruction when the list is made.
 */
#include "kx/view/ui/guide/GuidelVO.h"

#include "kx/util/AppUtil.h"

GuidelVO GuidelVO::create(std::string target, std::string keyOrText, int side, std::string next, Action start,
                          Action end, std::string waitNotis) {
  GuidelVO vo;
  vo.target = std::move(target);
  // The cast matters for UTF-8: byte 0xE9 as a signed char is negative and would pass for a key.
  const bool key = !keyOrText.empty() && static_cast<unsigned char>(keyOrText[0]) <= 'z';
  vo.msg = key ? AppUtil::getLang("@guide." + keyOrText) : std::move(keyOrText);
  vo.direction = side;
  vo.next = std::move(next);
  vo.starRhand = std::move(start);
  vo.endRhand = std::move(end);
  vo.waitNotis = std::move(waitNotis);
  return vo;
}
