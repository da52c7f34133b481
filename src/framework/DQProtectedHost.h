#pragma once

#include "framework/DQNode.h"

/// What layers and sprites share: they cascade colour and opacity, and may have a protected node. That is a holder
/// for a node's own furniture (a background, a button's picture and title). It is drawn above the node and the
/// children behind it and below the other children, and lives, fades and tints along with the node; but it is no
/// child, so code that walks or removes the children never meets it.
template <class EngineNode>
class DQProtectedHost : public DQNode<EngineNode> {
    using Base = DQNode<EngineNode>;

public:
    /// Made on first use.
    engine::Node* getProtectedNode() {
        if (!protected_) makeProtectedNode();
        return protected_;
    }
    bool hasProtectedNode() const { return protected_ != nullptr; }

    void onEnter() override {
        Base::onEnter();
        if (protected_ && !protected_->isRunning()) protected_->onEnter();
    }
    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        if (protected_) protected_->onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        Base::onExitTransitionDidStart();
        if (protected_) protected_->onExitTransitionDidStart();
    }
    void onExit() override {
        Base::onExit();
        if (protected_) protected_->onExit();
    }
    void cleanup() override {
        Base::cleanup();
        if (protected_) protected_->cleanup();
    }

    void inheritOpacity(std::uint8_t parentOpacity) override {
        Base::inheritOpacity(parentOpacity);
        if (protected_) protected_->inheritOpacity(this->getDisplayedOpacity());
    }
    void inheritColor(engine::Color3 parentColor) override {
        Base::inheritColor(parentColor);
        if (protected_) protected_->inheritColor(this->getDisplayedColor());
    }
    void setCascadesOpacity(bool cascades) override {
        Base::setCascadesOpacity(cascades);
        if (protected_ && !cascades) protected_->inheritOpacity(engine::kOpaque);
    }
    void setCascadesColor(bool cascades) override {
        Base::setCascadesColor(cascades);
        if (protected_ && !cascades) protected_->inheritColor(engine::kWhite);
    }
    void setCameraMask(std::uint16_t mask, bool applyToChildren = true) override {
        Base::setCameraMask(mask, applyToChildren);
        if (protected_) protected_->setCameraMask(mask, applyToChildren);
    }

    void visit(engine::Renderer& renderer, const engine::Affine& parentToTarget) override {
        if (!protected_ || this->isVisibleToCamera()) Base::visit(renderer, parentToTarget);
    }

protected:
    DQProtectedHost() {
        Base::setCascadesOpacity(true);
        Base::setCascadesColor(true);
    }

    void visitSelf(engine::Renderer& renderer, const engine::Affine& nodeToTarget) override {
        Base::visitSelf(renderer, nodeToTarget);
        visitProtectedNode(renderer, nodeToTarget);
    }

    void visitProtectedNode(engine::Renderer& renderer, const engine::Affine& nodeToTarget) {
        if (protected_) protected_->visit(renderer, nodeToTarget);
    }

    /// The end of a `clone`: copies what the protected node holds, then the children.
    void cloneContentsTo(DQProtectedHost* copy, bool withCallbacks, bool withPlainChildren) {
        if (protected_) DQBase::cloneSubNodes(protected_, copy->getProtectedNode(), withCallbacks, withPlainChildren);
        DQBase::cloneSubNodes(this, copy, withCallbacks, withPlainChildren);
    }

private:
    void makeProtectedNode() {
        protected_ = engine::Node::create();
        protected_->setCascadesOpacity(true);
        protected_->setCascadesColor(true);
        // One made late catches up with its host.
        if (this->cascadesOpacity()) protected_->inheritOpacity(this->getDisplayedOpacity());
        if (this->cascadesColor()) protected_->inheritColor(this->getDisplayedColor());
        if (this->isRunning()) {
            protected_->onEnter();
            protected_->onEnterTransitionDidFinish();
        }
    }

    engine::Ref<engine::Node> protected_;
};
