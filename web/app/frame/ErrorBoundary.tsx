import { Component, type ErrorInfo, type ReactNode } from "react";
import { ErrorScreen } from "./ErrorScreen";

interface State {
  hasError: boolean;
  error: Error | null;
  info: ErrorInfo | null;
}

/** Shows the error screen instead of its children, for good, once one of them throws while rendering. */
export class ErrorBoundary extends Component<{ children?: ReactNode }, State> {
  state: State = { hasError: false, error: null, info: null };

  static getDerivedStateFromError(error: unknown): Partial<State> {
    return { hasError: true, error: error instanceof Error ? error : new Error(String(error)) };
  }

  componentDidCatch(_error: unknown, info: ErrorInfo) {
    this.setState({ info });
  }

  render() {
    if (this.state.hasError) return <ErrorScreen error={this.state.error} info={this.state.info} />;
    return this.props.children;
  }
}
