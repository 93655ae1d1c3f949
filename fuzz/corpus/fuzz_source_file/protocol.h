/* Forward-declares one protocol, then defines another with annotated required and optional members
   and a class that adopts it. */
@protocol Serializable;
KL_ATTRIBUTE(ProtocolMarkerAttribute)
@protocol Storable <NSObject>
@required
KL_ATTRIBUTE(StoredAttribute, column = @"id")
@property (nonatomic, readonly) NSString *identifier;
/* A class may leave out what follows, so a caller has to ask respondsToSelector: before it sends
   validate:. */
@optional
KL_ATTRIBUTE(ValidatorAttribute, selector = @selector(validate:))
- (BOOL)validate:(NSError **)error;
@end

@interface Record : NSObject <Storable>
@end
