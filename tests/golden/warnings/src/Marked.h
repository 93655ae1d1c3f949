/* Places one attribute without arguments directly before a protocol that has no members. */
KL_ATTRIBUTE(AfterMark)
@protocol WRMarked
@end
