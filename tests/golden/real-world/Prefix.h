// What an app's build would have defined before its headers: the
// annotation macro (empty for the compiler), and the platform macros of
// Apple's SDKs that GNUstep's Foundation does not define.
#define KL_ATTRIBUTE(...)
#ifndef API_AVAILABLE
#define API_AVAILABLE(...)
#endif
#ifndef NS_SWIFT_NAME
#define NS_SWIFT_NAME(name)
#endif
#ifndef TARGET_OS_IPHONE
#define TARGET_OS_IPHONE 1
#endif
