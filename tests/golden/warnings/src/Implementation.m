#import "Reasons.h"

@implementation WRModel {
    KL_ATTRIBUTE(InImplementationIvars)
    int _hidden;
}

KL_ATTRIBUTE(BeforeDefinition, x = 2)
- (NSString *)title {
    KL_ATTRIBUTE(InMethodBody)
    return @"x";
}
@end
