/*
 * Wraps an annotated class in an extern "C" block, with preprocessor conditionals among its
 * instance variables.
 */
#ifdef __cplusplus
extern "C" {
#endif

/* The backslashes join three lines into one definition, so the @property and #include in it
   declare and include nothing here. */
#define KS_DECLARE(name) \
    @property int name; \
    #include "Hidden.h"

KL_ATTRIBUTE(EntityAttribute)
@interface KSWrapped : NSObject {
#if TARGET_OS_IPHONE
    KL_ATTRIBUTE(ColumnAttribute)
    int _phone;
#else
    int _desk;
#endif
}
KL_ATTRIBUTE(JSONKeyAttribute, key = @"name")
@property (nonatomic, copy) NSString *name;
@end

#ifdef __cplusplus
}
#endif
