#import <KELP/NSObject+KLAttributesInternal.h>

#import "RWBox+KLAttributes.m"
#import "RWUser+KLAttributes.m"
#import "RWAPIClient+KLAttributes.m"
