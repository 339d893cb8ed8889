import { Component, createContext, type ComponentType, type ErrorInfo, type ReactNode } from "react";

export interface ErrorFallbackProps {
  error: Error | null;
  info: ErrorInfo | null;
}

export type ErrorFallback = ComponentType<ErrorFallbackProps>;

/**
 * What boundaries without a fallback of their own show: the page's frame provides its error
 * screen. Outside any provider such a boundary shows nothing in place of what failed.
 */
export const ErrorFallbackContext = createContext<ErrorFallback | null>(null);

interface Props {
  fallback?: ErrorFallback;
  children?: ReactNode;
}

interface State {
  /** Set once a child has thrown; never cleared. */
  error: Error | null;
  info: ErrorInfo | null;
}

/** Shows the fallback instead of its children, for good, once one of them throws while rendering. */
export class ErrorBoundary extends Component<Props, State> {
  static contextType = ErrorFallbackContext;
  declare context: ErrorFallback | null;
  state: State = { error: null, info: null };

  static getDerivedStateFromError(error: unknown): Partial<State> {
    return { error: error instanceof Error ? error : new Error(String(error)) };
  }

  componentDidCatch(_error: unknown, info: ErrorInfo) {
    this.setState({ info });
  }

  render() {
    if (!this.state.error) return this.props.children;
    const Fallback = this.props.fallback ?? this.context;
    return Fallback && <Fallback error={this.state.error} info={this.state.info} />;
  }
}
