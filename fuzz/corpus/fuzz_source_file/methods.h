/* Declares instance and class methods, annotated and plain, with a block parameter and uneven
   spacing. */
@interface Service : NSObject
KL_ATTRIBUTE(RouteAttribute, path = @"/users/{id}", method = @"GET")
- (void)fetchUserWithId:(NSString *)userId completion:(void (^)(NSError *error))completion;
KL_ATTRIBUTE(CachedAttribute, seconds = 60)
+ (instancetype)sharedService;
- (id)objectAtIndex:(NSUInteger)index;
+(id) shared;
@end
