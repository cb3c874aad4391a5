// Showing the LCD buffer on Panel1 through OpenGL: one point per lit LCD pixel.
#include <GL/gl.h>
#include <GL/glu.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QOpenGLContext>

#include "graphics/lcd.h"
#include "host/pcmain.h"
#include "instrument/state.h"
#include "screens/screens.h"

LcdSurface::LcdSurface(TfrmMain* form) : Form(form) { setSurfaceType(QSurface::OpenGLSurface); }

void LcdSurface::exposeEvent(QExposeEvent*) {
    if (Form) Form->FormPaint();
}

void TfrmMain::FormCreate() {
    // The panel's own native surface: what the drawing goes to.
    LcdWindow = new LcdSurface(this);
    SetupPixelFormat();
    LcdContainer = QWidget::createWindowContainer(LcdWindow, Panel1);
    LcdContainer->setGeometry(0, 0, Panel1->width(), Panel1->height());
    LcdContainer->setFocusPolicy(Qt::NoFocus);
    LcdWindow->create();

    RenderingContext = new QOpenGLContext;
    RenderingContext->setFormat(LcdWindow->requestedFormat());
    if (!RenderingContext->create()) {
        delete RenderingContext;
        RenderingContext = nullptr;
        ShowFailure("Creating Rendering Context failed.");
    } else if (!RenderingContext->makeCurrent(LcdWindow)) {
        ShowFailure("MakeCurrent of rendering context failed.");
    } else {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    ScreenHandler = RunScreen;  // a screen is installed even before the first "&On"
}

void TfrmMain::SetupPixelFormat() {
    // Double-buffered RGBA, 24 colour bits and a 32-bit depth buffer; the window
    // system picks the closest format it has.
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(32);
    LcdWindow->setFormat(format);
}

void TfrmMain::ShowFailure(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

bool TfrmMain::MakeLcdCurrent() {
    // Checked before anything else: a surface that is gone would otherwise only look unexposed.
    return RenderingContext && LcdWindow && RenderingContext->makeCurrent(LcdWindow);
}

void TfrmMain::FormResize() {
    if (!MakeLcdCurrent()) return;
    const int w = Panel1->width();
    const int h = Panel1->height();
    // One unit is one panel pixel and y grows downward; with the viewport one pixel
    // low, LCD row y lands on panel row y + 1.
    glViewport(0, -1, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, w, h, -1);
    glMatrixMode(GL_MODELVIEW);
}

void TfrmMain::DrawLcdPoints() {
    glLoadIdentity();
    glPointSize(1);
    glDisable(GL_POINT_SMOOTH);
    glBegin(GL_POINTS);
    for (int y = 0; y < LcdHeight; ++y) {
        for (int x = 0; x < LcdWidth; ++x) {
            const uint8_t index = LcdBuffer[y * LcdWidth + x];
            if (index >= LcdPaletteSize) continue;  // no colour of its own: left black
            const LcdColour& c = LcdPalette[index];
            if (c.r == 0 && c.g == 0 && c.b == 0) continue;  // the cleared surface is already black
            glColor3ub(c.r, c.g, c.b);
            // A point at the pixel's horizontal centre lands on its column with every
            // renderer; at the left edge some rasterisers round it into the neighbour.
            glVertex2f(x + 0.5f, float(y));
        }
    }
    glEnd();
}

void TfrmMain::RenderLcd() {
    if (!MakeLcdCurrent()) return;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawLcdPoints();
    glFlush();
}

void TfrmMain::SwapLcdBuffers() {
    if (MakeLcdCurrent() && LcdWindow->isExposed()) RenderingContext->swapBuffers(LcdWindow);
}

void TfrmMain::FormPaint() { RenderLcd(); }  // into the back buffer only: the loop presents

void TfrmMain::FormDestroy() {
    if (RenderingContext) {
        RenderingContext->doneCurrent();
        delete RenderingContext;
        RenderingContext = nullptr;
    }
}
