/*
 * Builds the name-to-member table once, on the first call, and hands out the same object
 * afterwards.
 */
#include "kx/proxy/vo/DepartmentVO.h"

const rt::FieldTable<DepartmentVO>& DepartmentVO::fields() {
  static const rt::FieldTable<DepartmentVO> table{
      {"name", &DepartmentVO::name},
      {"level", &DepartmentVO::level},
      {"end_time", &DepartmentVO::end_time},
      {"department_id", &DepartmentVO::department_id},
  };
  return table;
}
