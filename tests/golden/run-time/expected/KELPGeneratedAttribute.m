#import <KELP/NSObject+KLAttributesInternal.h>

#import "RTBase+KLAttributes.m"
#import "RTCompany+KLAttributes.m"
#import "RTDerived+KLAttributes.m"
#import "RTHeaderOnly+KLAttributes.m"
#import "RTPerson+KLAttributes.m"
#import "RTTeam+KLAttributes.m"
