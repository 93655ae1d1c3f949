#import <KELP/NSObject+KLAttributesInternal.h>

#import "WRModel+KLAttributes.m"
#import "WRTabs+KLAttributes.m"
