import { Component, createContext, type ComponentType, type ErrorInfo, type ReactNode } from "react";

export interface ErrorFallbackProps {
  error: Error | null;
  info: ErrorInfo | null;
}

export type ErrorFallback = ComponentType<ErrorFallbackProps>;

function ErrorText({ error }: ErrorFallbackProps) {
  return <pre style={{ whiteSpace: "pre-wrap" }}>{String(error)}</pre>;
}

/** What boundaries without a fallback of their own show; the page's frame provides its error screen. */
export const ErrorFallbackContext = createContext<ErrorFallback>(ErrorText);

interface Props {
  fallback?: ErrorFallback;
  children?: ReactNode;
}

interface State {
  hasError: boolean;
  error: Error | null;
  info: ErrorInfo | null;
}

/** Shows the fallback instead of its children, for good, once one of them throws while rendering. */
export class ErrorBoundary extends Component<Props, State> {
  static contextType = ErrorFallbackContext;
  declare context: ErrorFallback;
  state: State = { hasError: false, error: null, info: null };

  static getDerivedStateFromError(error: unknown): Partial<State> {
    return { hasError: true, error: error instanceof Error ? error : new Error(String(error)) };
  }

  componentDidCatch(_error: unknown, info: ErrorInfo) {
    this.setState({ info });
  }

  render() {
    if (!this.state.hasError) return this.props.children;
    const Fallback = this.props.fallback ?? this.context;
    return <Fallback error={this.state.error} info={this.state.info} />;
  }
}
