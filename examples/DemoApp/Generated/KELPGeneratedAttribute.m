#import <KELP/NSObject+KLAttributesInternal.h>

#import "KDPerson+KLAttributes.m"
#import "KDProfileViewController+KLAttributes.m"
#import "KDAddress+KLAttributes.m"
#import "KDOrder+KLAttributes.m"
#import "KDNetworkService+KLAttributes.m"
