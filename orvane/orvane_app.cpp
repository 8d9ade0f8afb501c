// Orvane's windows start here.
