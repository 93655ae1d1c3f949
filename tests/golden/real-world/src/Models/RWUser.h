/*
 * Mixes annotated instance variables, properties and a method with conditional branches,
 * bit-fields and an array.
 */
#import <Foundation/Foundation.h>
#import "RWAttributes.h"
#import "RWPersisting.h"

NS_ASSUME_NONNULL_BEGIN

#define RW_STRING_PROPERTY(name) @property (nonatomic, copy) NSString *name;

KL_ATTRIBUTE(RWJSONKey, key = @"user")
@interface RWUser : NSObject {
@protected
#if TARGET_OS_IPHONE
    KL_ATTRIBUTE(RWIgnored)
    NSString *_deviceName;
#else
    KL_ATTRIBUTE(RWIgnored)
    NSString *_hostName;
#endif
    struct {
        unsigned int loaded : 1;
        unsigned int dirty : 1;
    } _flags;
    KL_ATTRIBUTE(RWValidated, maximum = 16)
    char _initials[4];
    KL_ATTRIBUTE(RWIgnored)
    void (^_changeHandler)(void);
    KL_ATTRIBUTE(RWIgnored)
    unsigned int _version : 8;
}

KL_ATTRIBUTE(RWJSONKey, key = @"name")
@property (nonatomic, copy) NSString *name;

#if TARGET_OS_IPHONE
/* Both branches declare "avatar" with different keys. Prefix.h sets TARGET_OS_IPHONE to 1 unless
   it is already defined, and then the compiler sees only this one. */
KL_ATTRIBUTE(RWJSONKey, key = @"avatar")
@property (nonatomic, copy, nullable) NSData *avatar;
#else
KL_ATTRIBUTE(RWJSONKey, key = @"avatar_url")
@property (nonatomic, copy, nullable) NSData *avatar;
#endif

/* The dollar sign belongs to the property's name; clang accepts it in identifiers. */
KL_ATTRIBUTE(RWJSONKey, key = @"raw")
@property (nonatomic, copy, nullable) NSString *value$raw;

/* Without a written return type, the method returns id. */
KL_ATTRIBUTE(RWEndpoint, path = @"/me")
- initWithName:(NSString *)name;

@end

NS_ASSUME_NONNULL_END
